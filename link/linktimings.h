#ifndef LINKTIMINGS_H
#define LINKTIMINGS_H

// The timers and bounded waits of the machine link. The defaults are the
// program's working values; tests shorten some of them to stay fast.
struct LinkTimings
{
    int connectionAttemptMs = 1500; // each of the three TCP attempts
    int initCheckMs = 2500;         // firmware answer after 0x81
    int commandMs = 1500;           // after each completed write
    int batteryMs = 10000;          // battery poll while connected
    int writeWaitMs = 10000;        // TCP bytes written
    int tcpReplyWaitMs = 5000;      // first reply bytes over TCP, also to each design piece
    int serialReplyWaitMs = 10000;  // first reply bytes over the serial port
    int serialBytePauseUs = 800;    // quiet time on the line after each byte
    int repeatDesignPauseMs = 3000; // before asking again for a design
    int markingCompletePauseMs = 1000;
    int switchOffPauseMs = 1000;
    // A command still pending this long after its last write, or a design
    // transfer without progress for this long, is given up: longer than the
    // longest bounded wait so that no live exchange is cut short.
    int commandWatchdogMs = 15000;
    // A marking run with no word from the machine for this long (or for
    // twice the longest run seen on this link, when that is longer) is
    // taken as ended: the machine stopped, or the progress report was a
    // stray one.
    int markingSilenceMs = 120000;
    // A marking run with no word from the machine for this long: the user
    // is offered to stop waiting (the run may still be going on), well
    // before the bound above ends the wait by itself.
    int markingQuietMs = 8000;
    // How often the machine may answer a design request with "REPEATDESIGN"
    // before the download is given up.
    int maxDesignRepeats = 3;

    // The Wi-Fi module channel: each wait is bounded on its own; the pause
    // gives the module time to take a command before the next one.
    int wifiConnectMs = 3000;
    int wifiWriteMs = 3000;
    int wifiDisconnectMs = 3000;
    int wifiPauseMs = 300;
    int wifiReplyMs = 5000; // the whole answer to "B"
};

#endif
