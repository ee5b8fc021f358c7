L﻿\ optimum: 11 (glpsol on the file without its byte-order mark, which it refuses)
Maximize
 obj: 3 x + 2 y
Subject To
 c1: x + y <= 4
 c2: x + 3 y <= 6
Bounds
 x <= 3
End
