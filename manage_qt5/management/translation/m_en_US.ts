<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CMonitoringService</name>
    <message>
        <source>Orvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mysql service is stopped,Start Service Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mysql service Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mysql service does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Mysql Service Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Service is stopped,whether to open service?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Orvel Service Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Service Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel Service does not exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registration Orvel Service Failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CWait</name>
    <message>
        <source>Export Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will overwrite the current data, to determine whether</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Configuration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Configuration Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Configuration failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Configuration Success!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Configuration failed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart service...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Service successfully!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VacApplication</name>
    <message>
        <source>Orvel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program is already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Detect Services...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The value of %1 in %2 is too long.</source>
        <translation>The value of %1 in %2 is too long.</translation>
    </message>
</context>
<context>
    <name>CLogin</name>
    <message>
        <source>Connect to the database fails</source>
        <translation>Connect to the database fails</translation>
    </message>
</context>
<context>
    <name>Management</name>
    <message>
        <source>Connect to the database fails</source>
        <translation>Connect to the database fails</translation>
    </message>
</context>
</TS>
