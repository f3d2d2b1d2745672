# seq.lsp: MAPCAN, REMOVE-IF, REMOVE-IF-NOT, SOME, EVERY, FIND-IF, POSITION
# and REDUCE.

=== Each function's main paths and empty lists
--- input
(load "seq" nil)
(mapcan (function (lambda (x) (if (numberp x) (list x)))) '(a 1 b 2))
(mapcan 'list '(1 2) '(a b))
(list (remove-if 'numberp '(a 1 b 2)) (remove-if-not 'numberp '(a 1 b 2)) (remove-if 'numberp nil))
(list (some 'numberp '(a 1 b)) (some (function (lambda (x) (and (numberp x) (* x 10)))) '(a 4 b)) (some 'numberp nil))
(list (every 'numberp '(1 2)) (every 'numberp '(1 a)) (every 'numberp nil))
(list (find-if 'consp '(a (b) c)) (find-if 'consp '(a b)))
(list (position 'c '(a b c)) (position '(b) '(a (b))) (position '(b) '(a (b)) :test 'equal) (position 3 '(1.5 3)))
(list (reduce '+ '(1 2 3 4)) (reduce 'list '(1 2 3) :initial-value 0) (reduce '+ '(5)) (reduce '+ nil :initial-value 7))
--- output
> (load "seq" nil)
T
> (mapcan (function (lambda (x) (if (numberp x) (list x)))) '(a 1 b 2))
(1 2)
> (mapcan 'list '(1 2) '(a b))
(1 A 2 B)
> (list (remove-if 'numberp '(a 1 b 2)) (remove-if-not 'numberp '(a 1 b 2)) (remove-if 'numberp nil))
((A B) (1 2) NIL)
> (list (some 'numberp '(a 1 b)) (some (function (lambda (x) (and (numberp x) (* x 10)))) '(a 4 b)) (some 'numberp nil))
(T 40 NIL)
> (list (every 'numberp '(1 2)) (every 'numberp '(1 a)) (every 'numberp nil))
(T NIL T)
> (list (find-if 'consp '(a (b) c)) (find-if 'consp '(a b)))
((B) NIL)
> (list (position 'c '(a b c)) (position '(b) '(a (b))) (position '(b) '(a (b)) :test 'equal) (position 3 '(1.5 3)))
(2 NIL 1 1)
> (list (reduce '+ '(1 2 3 4)) (reduce 'list '(1 2 3) :initial-value 0) (reduce '+ '(5)) (reduce '+ nil :initial-value 7))
(10 (((0 1) 2) 3) 5 7)
> 

=== A keyword a function does not take is an error, and so is REDUCE of nothing with a function that needs arguments
--- input
(load "seq" nil)
(position 1 '(1) :key 'car)
(reduce '+ '(1) :from-end t)
(reduce '+ nil)
--- output
> (load "seq" nil)
T
> (position 1 '(1) :key 'car)
error: unknown keyword - :KEY
> (reduce '+ '(1) :from-end t)
error: unknown keyword - :FROM-END
> (reduce '+ nil)
error: too few arguments - (FUNCALL FN)
> 
