* optimum: -10 (the format's rule: UP -5 with the lower bound 0 makes the lower bound minus infinity; glpsol keeps 0 and refuses the bounds)
* A negative upper bound alone, and ranges of every sign on every kind of row.
NAME NEGUP
ROWS
 N obj
 G low
COLUMNS
 x obj 1 low 1
RHS
 RHS low -10
BOUNDS
 UP BND x -5
ENDATA
