<?xml version='1.0' encoding='UTF-8'?>
<!DOCTYPE Clipboard>
<Clipboard><Blocks><Block><TypeofBlock>3</TypeofBlock><NameintheList>near</NameintheList><PathPoints><Point><PointX>0</PointX><PointY>0</PointY><Type>0</Type></Point><Point><PointX>10</PointX><PointY>0</PointY><Type>1</Type></Point></PathPoints></Block><Block><TypeofBlock>0</TypeofBlock><NameintheList>far</NameintheList><PathPoints><Point><PointX>1e129</PointX><PointY>5</PointY><Type>0</Type></Point><Point><PointX>1e129</PointX><PointY>5</PointY><Type>1</Type></Point></PathPoints></Block></Blocks></Clipboard>
