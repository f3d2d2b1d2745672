; Takeuchi's function with every result thrown to the enclosing catch
; (Gabriel's CTAK). newLISP's THROW goes to the innermost CATCH, which is
; where the tagged throw of the original goes as well. Prints 8.
(define (ctak x y z)
  (catch (ctak-aux x y z)))

(define (ctak-aux x y z)
  (if (not (< y x))
      (throw z)
      (ctak-aux (catch (ctak-aux (- x 1) y z))
                (catch (ctak-aux (- y 1) z x))
                (catch (ctak-aux (- z 1) x y)))))

(println (ctak 22 14 7))
(exit)
