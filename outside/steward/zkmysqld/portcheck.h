#ifndef PORTCHECK_H
#define PORTCHECK_H

#include <string>

// Whether the database server can take its port on 127.0.0.1, and if not,
// what holds it: a program that listens there, or a connection that was
// given the port as its own end, which the system does with ports in its
// range for outgoing connections unless they are reserved.
class PortCheck
{
public:
    // true when a server could listen on 127.0.0.1:port now; otherwise
    // reason says what holds the port, in a sentence for the service's log.
    static bool canListen(int port, std::string* reason);

    // Whether port is in the list of reserved local ports (the text of
    // /proc/sys/net/ipv4/ip_local_reserved_ports: "a,b-c,...").
    static bool inPortList(int port, const std::string& list);

    // Why the system may hand the port to an outgoing connection; empty when
    // it does not. rangeFile holds the range it hands out ("low high", as
    // /proc/sys/net/ipv4/ip_local_port_range), reservedFile the ports it
    // keeps out of it (as ip_local_reserved_ports).
    static std::string exposure(int port, const std::string& rangeFile = "/proc/sys/net/ipv4/ip_local_port_range",
                                const std::string& reservedFile = "/proc/sys/net/ipv4/ip_local_reserved_ports");

private:
    // Who uses the port, from the kernel's socket tables; empty when unknown.
    static std::string holders(int port);
    // "process 123 (name)" for the socket inode, or empty when not ours to see.
    static std::string socketOwner(unsigned long inode);
};

#endif
