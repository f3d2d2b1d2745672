;; An empty program: the run measures start-up and exit.
