L\ refused: integer columns named, then binary ones; glpsol would solve it as a MIP.
Maximize
 obj: x + y + z + s
Subject To
 c1: x + y + z + s <= 4
Bounds
 s <= 3
General
 x y
Binary
 z
Semi-continuous
 s
End
