<?xml version='1.0' encoding='UTF-8'?>
<!DOCTYPE Clipboard>
<Clipboard>
 <Blocks></Blocks>
</Clipboard>
