L\ optimum: 11 (glpsol)
\ Numbers written without a leading digit.
Maximize
 obj: x + .03 y
Subject To
 c1: .5 x <= 4
 c2: y <= 100
End
