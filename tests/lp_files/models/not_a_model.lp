edit1
1
memo1
x1+x2<=4
