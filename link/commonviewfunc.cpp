#include "commonviewfunc.h"

#include "deviceidentifier.h"

commonviewfunc::commonviewfunc(QObject* parent)
    : QObject(parent)
{
}

commonviewfunc::~commonviewfunc() = default;

QString commonviewfunc::GetDeviceUUID()
{
    return DeviceIdentifier::current();
}
