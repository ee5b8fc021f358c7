L\ optimum: 3 (glpsol); the 32-bit run cannot hold 1e39 and stops, as for a typed task
\ A coefficient beyond what the 32-bit run holds: imported as written, never dropped.
Maximize
 obj: x + y
Subject To
 c1: 1e39 x + y <= 2e39
 c2: x + y <= 3
End
