<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
