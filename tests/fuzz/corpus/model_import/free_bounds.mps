M* optimum: -11.5 (glpsol --freemps)
* Free MPS as glpsol --wfreemps writes it: FR bounds with single spaces, an empty NAME.
NAME
ROWS
 N R0000000
 G c1
 L c2
 G c3
 L c4
COLUMNS
 x R0000000 1 c1 1
 x c2 1 c3 -1
 y R0000000 -1 c1 1
 y c2 -1 c4 1
 z R0000000 0.3 c3 1
RHS
 RHS1 c1 -2 c2 3
 RHS1 c3 1 c4 4
BOUNDS
 FR BND1 x
 FR BND1 y
 FR BND1 z
ENDATA
