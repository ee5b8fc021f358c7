L\ refused: c2 can never hold (glpsol: "missing right-hand side").
Maximize
 obj: x + y
Subject To
 c1: x + y <= 4
 c2: x - y >= inf
End
