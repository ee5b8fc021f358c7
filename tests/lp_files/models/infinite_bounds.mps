* optimum: -4 (the format's convention, with a note: 1e30 in BOUNDS is infinity; glpsol --freemps on the file without the two infinite bounds: -4)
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
 RHS c1 4 c2 9
BOUNDS
 UP BND x 1e30
 LO BND y -1e30
 UP BND y 3
ENDATA
