* optimum: -9 (glpsol --freemps): a right-hand side of 1e30 is a number.
NAME T
ROWS
 N obj
 L c1
 L c2
COLUMNS
 x obj -1 c1 1
 x c2 1
 y obj -1 c1 1
 y c2 2
RHS
 RHS c1 1e30 c2 9
ENDATA
