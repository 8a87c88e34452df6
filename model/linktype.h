#ifndef LINKTYPE_H
#define LINKTYPE_H

// How the program reaches the marking machine. The machine file stores the
// number ("SerialRecMode": 0 TCP, 1 serial), so the numbers stay as they are.
enum class LinkType {
    Tcp = 0,    // the machine's Wi-Fi access point or a LAN
    Serial = 1, // a serial port (USB cable)
    None = 2,   // no link: every link operation does nothing
};

#endif
