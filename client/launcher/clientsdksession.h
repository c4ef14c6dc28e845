#ifndef CLIENTSDKSESSION_H
#define CLIENTSDKSESSION_H

// Starts the client SDK and registers its device-access and display plug-ins
// for as long as the object lives; cleans the SDK up when it goes.
class ClientSdkSession
{
public:
    ClientSdkSession();
    ~ClientSdkSession();

    ClientSdkSession(const ClientSdkSession&) = delete;
    ClientSdkSession& operator=(const ClientSdkSession&) = delete;
};

#endif
