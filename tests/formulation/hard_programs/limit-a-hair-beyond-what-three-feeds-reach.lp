# A minimum 1e-11 above the most three feeds reach: a proof of infeasibility with the wrong
# sign on one side and too weak on the other, while a point meets it within rounding.
program 3 4
column 0 1000 12.07
column 0 1000 39.960000000000001
column 0 1000 54.060000000000002
row 1000 1000 0:1 1:1 2:1
row 14600.000000145999 inf 0:12.26 1:10.76 2:14.6
row 113800 inf 0:136.5 1:150.19999999999999 2:123.8
row -inf 11.130000000000001 0:0.0084434935978086618 1:0.0080877386412630588 2:0.0081008326595705549
