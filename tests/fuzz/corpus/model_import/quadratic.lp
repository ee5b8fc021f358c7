L\ refused: a quadratic objective.
Minimize
 obj: x + [ x ^ 2 ] / 2
Subject To
 c: x >= 1
End
