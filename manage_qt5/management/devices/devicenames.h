// Display texts of a device record: its maker, its kind and its web address.
#ifndef DEVICENAMES_H
#define DEVICENAMES_H

#include "zkrecords.h"

#include <QString>

// The maker's name of the record's protocol family, "UNKNOWN" for codes
// outside the table. Only the maker's own protocol is translated, in the
// given translation context (the class that shows it).
QString manufacturerName(const __tagZkDeviceParam& device, const char* context = "CDeviceInfo");
QString manufacturerName(int code, const char* context = "CDeviceInfo");
// "DVR", "NVR", ... or empty for kinds without a name (peer-to-peer, server).
QString deviceKindName(const __tagZkDeviceParam& device);
QString deviceKindName(int kind);
// "http://address" with ":port" when the device has an HTTP port.
QString deviceWebAddress(const __tagZkDeviceParam& device);

#endif
