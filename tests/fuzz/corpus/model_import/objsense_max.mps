M* optimum: 12 (glpsol --freemps --max without the OBJSENSE line, which it does not read)
* A maximum stated on the OBJSENSE line itself; tested gzipped too.
NAME SENSE
OBJSENSE MAX
ROWS
 N obj
 L c1
 L c2
COLUMNS
 x obj 3 c1 1
 x c2 1
 y obj 2 c1 1
RHS
 RHS c1 5 c2 2
ENDATA
