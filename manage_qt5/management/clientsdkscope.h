// Starts the client SDK with its plug-ins for as long as the object lives.
#ifndef CLIENTSDKSCOPE_H
#define CLIENTSDKSCOPE_H

class ClientSdkScope
{
public:
    ClientSdkScope();
    ~ClientSdkScope();

    ClientSdkScope(const ClientSdkScope&) = delete;
    ClientSdkScope& operator=(const ClientSdkScope&) = delete;
};

#endif
