<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CLogs</name>
    <message>
        <source>System log</source>
        <translation>System log</translation>
    </message>
    <message>
        <source>Operation log</source>
        <translation>Operation log</translation>
    </message>
    <message>
        <source>Alarm log</source>
        <translation>Alarm log</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All</translation>
    </message>
    <message>
        <source>User Login</source>
        <translation>User Login</translation>
    </message>
    <message>
        <source>User LogOut</source>
        <translation>User LogOut</translation>
    </message>
    <message>
        <source>Start LiveView</source>
        <translation>Start LiveView</translation>
    </message>
    <message>
        <source>Stop LiveView</source>
        <translation>Stop LiveView</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>Start Record</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>Stop Record</translation>
    </message>
    <message>
        <source>Start Playback</source>
        <translation>Start Playback</translation>
    </message>
    <message>
        <source>Stop Playback</source>
        <translation>Stop Playback</translation>
    </message>
    <message>
        <source>Export Records</source>
        <translation>Export Records</translation>
    </message>
    <message>
        <source>PTZ Control</source>
        <translation>PTZ Control</translation>
    </message>
    <message>
        <source>Add Group</source>
        <translation>Add Group</translation>
    </message>
    <message>
        <source>Delete Group</source>
        <translation>Delete Group</translation>
    </message>
    <message>
        <source>Add Device</source>
        <translation>Add Device</translation>
    </message>
    <message>
        <source>Modify Device</source>
        <translation>Modify Device</translation>
    </message>
    <message>
        <source>Add Role</source>
        <translation>Add Role</translation>
    </message>
    <message>
        <source>Delete Role</source>
        <translation>Delete Role</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Video Loss</source>
        <translation>Video Loss</translation>
    </message>
    <message>
        <source>External Alarm</source>
        <translation>External Alarm</translation>
    </message>
    <message>
        <source>Motion Detect</source>
        <translation>Motion Detect</translation>
    </message>
    <message>
        <source>Camera Masking</source>
        <translation>Camera Masking</translation>
    </message>
    <message>
        <source>Disk Full</source>
        <translation>Disk Full</translation>
    </message>
    <message>
        <source>Disk Error</source>
        <translation>Disk Error</translation>
    </message>
    <message>
        <source>Logs Control:</source>
        <translation>Logs Control:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Start Time</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>End Time</translation>
    </message>
    <message>
        <source>Log Type</source>
        <translation>Log Type</translation>
    </message>
</context>
<context>
    <name>CServerInfo</name>
    <message>
        <source>Server Access Summary:</source>
        <translation>Server Access Summary:</translation>
    </message>
    <message>
        <source>Server Name</source>
        <translation>Server Name</translation>
    </message>
    <message>
        <source>Local Port</source>
        <translation>Local Port</translation>
    </message>
    <message>
        <source>Internet Access</source>
        <translation>Internet Access</translation>
    </message>
    <message>
        <source>Internet Address</source>
        <translation>Internet Address</translation>
    </message>
    <message>
        <source>Internet Port</source>
        <translation>Internet Port</translation>
    </message>
    <message>
        <source>Max. No. of Clients</source>
        <translation>Max. No. of Clients</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>You have made changes to the configuration. Save the changes to apply them to the system?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Database error, modify server access failure!</source>
        <translation>Database error, modify server access failure!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Restart Service failed</source>
        <translation>Restart Service failed</translation>
    </message>
    <message>
        <source>Service Restart...</source>
        <translation>Service Restart...</translation>
    </message>
    <message>
        <source>Database error, the server access records cannot be read!</source>
        <translation>Database error, the server access records cannot be read!</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>The database cannot be reached.</translation>
    </message>
    <message>
        <source>The database did not take the changes; none of them was kept.</source>
        <translation>The database did not take the changes; none of them was kept.</translation>
    </message>
    <message>
        <source>The server %1 was removed elsewhere; its changes were not saved.</source>
        <translation>The server %1 was removed elsewhere; its changes were not saved.</translation>
    </message>
</context>
<context>
    <name>CServices</name>
    <message>
        <source>Service Control:</source>
        <translation>Service Control:</translation>
    </message>
    <message>
        <source>Service Name</source>
        <translation>Service Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Service Start/Stop</source>
        <translation>Service Start/Stop</translation>
    </message>
    <message>
        <source>Service Restart</source>
        <translation>Service Restart</translation>
    </message>
</context>
<context>
    <name>CServicesTable</name>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Service failed to start, modify the service port</source>
        <translation>Service failed to start, modify the service port</translation>
    </message>
    <message>
        <source>Stop Service Failed</source>
        <translation>Stop Service Failed</translation>
    </message>
    <message>
        <source>Start Service Failed</source>
        <translation>Start Service Failed</translation>
    </message>
    <message>
        <source>Restart Service successfully</source>
        <translation>Restart Service successfully</translation>
    </message>
    <message>
        <source>Service does not exist!</source>
        <translation>Service does not exist!</translation>
    </message>
    <message>
        <source>Registration Service Failed</source>
        <translation>Registration Service Failed</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Service Error</source>
        <translation>Service Error</translation>
    </message>
    <message>
        <source>No Service</source>
        <translation>No Service</translation>
    </message>
    <message>
        <source>Registration Service</source>
        <translation>Registration Service</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
</context>
</TS>
