/*
 * Hands the device identifier, file-name and character-code questions to the code that owns them
 * and works out only the numeric test itself.
 */
#include "commonviewfunc.h"

#include "deviceidentifier.h"
#include "machinecommands.h"
#include "safefilename.h"

commonviewfunc::commonviewfunc(QObject* parent)
    : QObject(parent)
{
}

commonviewfunc::~commonviewfunc() = default;

QString commonviewfunc::GetDeviceUUID() { return DeviceIdentifier::current(); }

bool commonviewfunc::IsSafeDesignName(const QString& name) { return isSafeFileName(name); }

int commonviewfunc::getcharcode(int value) { return MachineCommands::getcharcode(value); }

bool commonviewfunc::IsNumeric(const char* text)
{
    if (!text)
        return true;
    for (const char* c = text; *c; ++c) {
        // Characters are tested singly, not the form of the number, so "1-2." passes too.
        if (!((*c >= '0' && *c <= '9') || *c == '-' || *c == '.'))
            return false;
    }
    return true;
}
