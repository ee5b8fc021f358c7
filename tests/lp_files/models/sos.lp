\ refused: special ordered sets.
Maximize
 obj: x + y
Subject To
 c: x + y <= 2
SOS
 s1: S1:: x:1 y:2
End
