L\ refused: binary columns.
Minimize
 obj: - a - b
Subject To
 c1: a + b <= 1
Binaries
 a b
End
