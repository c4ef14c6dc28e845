<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;Orvel&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;Orvel&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Version: </translation>
    </message>
    <message>
        <source>Orvel is made by Zelkor. All rights reserved.</source>
        <translation>Orvel is made by Zelkor. All rights reserved.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CConfigWizard</name>
    <message>
        <source>Add Hardware</source>
        <translation>Add Hardware</translation>
    </message>
    <message>
        <source>Use the wizard to scan your network for cameras and their channels.</source>
        <translation>Use the wizard to scan your network for cameras and their channels.</translation>
    </message>
    <message>
        <source>The wizard automatically adds detected cameras to your system.</source>
        <translation>The wizard automatically adds detected cameras to your system.</translation>
    </message>
    <message>
        <source>Configure Video Storage</source>
        <translation>Configure Video Storage</translation>
    </message>
    <message>
        <source>Define the quality of recorded video,when you want to record it and where you want to store it.</source>
        <translation>Define the quality of recorded video,when you want to record it and where you want to store it.</translation>
    </message>
    <message>
        <source>Manage User Access</source>
        <translation>Manage User Access</translation>
    </message>
    <message>
        <source>Create users for your system.</source>
        <translation>Create users for your system.</translation>
    </message>
    <message>
        <source>Video Tutorials</source>
        <translation>Video Tutorials</translation>
    </message>
    <message>
        <source>View our video tutorials to learn more on each of the four wizards.</source>
        <translation>View our video tutorials to learn more on each of the four wizards.</translation>
    </message>
    <message>
        <source>Does not support</source>
        <translation>Does not support</translation>
    </message>
</context>
<context>
    <name>CDeviceOperation</name>
    <message>
        <source>Default(2x2)</source>
        <translation>Default(2x2)</translation>
    </message>
</context>
<context>
    <name>CInfoSet</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinese</translation>
    </message>
    <message>
        <source>Chinese Traditional</source>
        <translation>Chinese Traditional</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>Korean</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>Polish</translation>
    </message>
    <message>
        <source>French</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanish</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>Portuguese</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>Hebrew</source>
        <translation>Hebrew</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turkish</translation>
    </message>
    <message>
        <source>Bulgaria</source>
        <translation>Bulgaria</translation>
    </message>
    <message>
        <source>Persian</source>
        <translation>Persian</translation>
    </message>
    <message>
        <source>German</source>
        <translation>German</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Dutch</translation>
    </message>
    <message>
        <source>Ukraine</source>
        <translation>Ukraine</translation>
    </message>
    <message>
        <source>The application must be restarted before the new language settings are applied.</source>
        <translation>The application must be restarted before the new language settings are applied.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The application must be restarted before the new language settings are applied, Whether to restart?</source>
        <translation>The application must be restarted before the new language settings are applied, Whether to restart?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The program was not restarted, so the language was not changed.</source>
        <translation>The program was not restarted, so the language was not changed.</translation>
    </message>
</context>
<context>
    <name>CLogin</name>
    <message>
        <source>Login to Management Application</source>
        <translation>Login to Management Application</translation>
    </message>
    <message>
        <source>The first landing of the system, please add users</source>
        <translation>The first landing of the system, please add users</translation>
    </message>
    <message>
        <source>User name: </source>
        <translation>User name: </translation>
    </message>
    <message>
        <source>Password: </source>
        <translation>Password: </translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Save Username</source>
        <translation>Save Username</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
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
        <source>Please input user name!</source>
        <translation>Please input user name!</translation>
    </message>
    <message>
        <source>Please input password!</source>
        <translation>Please input password!</translation>
    </message>
    <message>
        <source>Please input Confirm password!</source>
        <translation>Please input Confirm password!</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Password mismatch!</translation>
    </message>
    <message>
        <source>Add user failure</source>
        <translation>Add user failure</translation>
    </message>
    <message>
        <source>Failed to login.Check your user name and password.</source>
        <translation>Failed to login.Check your user name and password.</translation>
    </message>
    <message>
        <source>Basic users can not login.</source>
        <translation>Basic users can not login.</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Connect to the database fails</translation>
    </message>
</context>
<context>
    <name>CMenuAndToolBar</name>
    <message>
        <source>menubar</source>
        <translation>menubar</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Import Configuration...</source>
        <translation>Import Configuration...</translation>
    </message>
    <message>
        <source>Export Configuration...</source>
        <translation>Export Configuration...</translation>
    </message>
    <message>
        <source>Collapse All Nodes</source>
        <translation>Collapse All Nodes</translation>
    </message>
    <message>
        <source>log Out</source>
        <translation>log Out</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Restart Recording Server service</source>
        <translation>Restart Recording Server service</translation>
    </message>
    <message>
        <source>Wizards</source>
        <translation>Wizards</translation>
    </message>
    <message>
        <source>Add Hardware...</source>
        <translation>Add Hardware...</translation>
    </message>
    <message>
        <source>Configure storage...</source>
        <translation>Configure storage...</translation>
    </message>
    <message>
        <source>Manage user access...</source>
        <translation>Manage user access...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Reset Application Layout</source>
        <translation>Reset Application Layout</translation>
    </message>
    <message>
        <source>Setting...</source>
        <translation>Setting...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Help...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Getting Started</translation>
    </message>
    <message>
        <source>Hardware Devices</source>
        <translation>Hardware Devices</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>Storage Information</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Server Access</source>
        <translation>Server Access</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Log Out</translation>
    </message>
</context>
<context>
    <name>CMonitoringService</name>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Mysql service is stopped,Start Service Failed</source>
        <translation>Mysql service is stopped,Start Service Failed</translation>
    </message>
    <message>
        <source>Mysql service Error</source>
        <translation>Mysql service Error</translation>
    </message>
    <message>
        <source>Mysql service does not exist!</source>
        <translation>Mysql service does not exist!</translation>
    </message>
    <message>
        <source>Registration Mysql Service Failed</source>
        <translation>Registration Mysql Service Failed</translation>
    </message>
    <message>
        <source>Orvel Service is stopped,whether to open service?</source>
        <translation>Orvel Service is stopped,whether to open service?</translation>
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
        <source>Start Orvel Service Failed</source>
        <translation>Start Orvel Service Failed</translation>
    </message>
    <message>
        <source>Orvel Service Error</source>
        <translation>Orvel Service Error</translation>
    </message>
    <message>
        <source>Orvel Service does not exist!</source>
        <translation>Orvel Service does not exist!</translation>
    </message>
    <message>
        <source>Registration Orvel Service Failed</source>
        <translation>Registration Orvel Service Failed</translation>
    </message>
    <message>
        <source>%1 could not be run.</source>
        <translation>%1 could not be run.</translation>
    </message>
    <message>
        <source>%1 ended with the code %2.</source>
        <translation>%1 ended with the code %2.</translation>
    </message>
    <message>
        <source>The service registry cannot be read.</source>
        <translation>The service registry cannot be read.</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 is missing.</translation>
    </message>
    <message>
        <source>The service wrote no message while starting.</source>
        <translation>The service wrote no message while starting.</translation>
    </message>
    <message>
        <source>The service&apos;s last message: %1</source>
        <translation>The service&apos;s last message: %1</translation>
    </message>
</context>
<context>
    <name>CSQLOperating</name>
    <message>
        <source>The database settings are too long; nothing was exported or imported.</source>
        <translation>The database settings are too long; nothing was exported or imported.</translation>
    </message>
    <message>
        <source>The option file of the database tool cannot be written: %1</source>
        <translation>The option file of the database tool cannot be written: %1</translation>
    </message>
    <message>
        <source>Nothing can be written in the folder of %1: %2</source>
        <translation>Nothing can be written in the folder of %1: %2</translation>
    </message>
    <message>
        <source>%1 did not start: %2</source>
        <translation>%1 did not start: %2</translation>
    </message>
    <message>
        <source>%1 did not finish in %2 ms and was stopped.</source>
        <translation>%1 did not finish in %2 ms and was stopped.</translation>
    </message>
    <message>
        <source>%1 crashed: %2</source>
        <translation>%1 crashed: %2</translation>
    </message>
    <message>
        <source>%1 ended with %2: %3</source>
        <translation>%1 ended with %2: %3</translation>
    </message>
    <message>
        <source>%1 cannot be replaced: %2</source>
        <translation>%1 cannot be replaced: %2</translation>
    </message>
    <message>
        <source>The configuration was not changed.</source>
        <translation>The configuration was not changed.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 does not end as a complete dump does.</source>
        <translation>%1 does not end as a complete dump does.</translation>
    </message>
    <message>
        <source>The database cannot be reached: %1</source>
        <translation>The database cannot be reached: %1</translation>
    </message>
    <message>
        <source>The scratch schema %1 cannot be made: %2</source>
        <translation>The scratch schema %1 cannot be made: %2</translation>
    </message>
    <message>
        <source>The file holds no tables of this database.</source>
        <translation>The file holds no tables of this database.</translation>
    </message>
    <message>
        <source>The imported tables cannot be put in place: %1</source>
        <translation>The imported tables cannot be put in place: %1</translation>
    </message>
    <message>
        <source>The import account cannot be reset: %1.</source>
        <translation>The import account cannot be reset: %1.</translation>
    </message>
</context>
<context>
    <name>CSaveTip</name>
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
</context>
<context>
    <name>CWait</name>
    <message>
        <source>Export Configuration</source>
        <translation>Export Configuration</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>This action will overwrite the current data, to determine whether</source>
        <translation>This action will overwrite the current data, to determine whether</translation>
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
        <source>Import Configuration</source>
        <translation>Import Configuration</translation>
    </message>
    <message>
        <source>Export Configuration Success!</source>
        <translation>Export Configuration Success!</translation>
    </message>
    <message>
        <source>Export Configuration failed!</source>
        <translation>Export Configuration failed!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Import Configuration Success!</source>
        <translation>Import Configuration Success!</translation>
    </message>
    <message>
        <source>Import Configuration failed!</source>
        <translation>Import Configuration failed!</translation>
    </message>
    <message>
        <source>Restart service...</source>
        <translation>Restart service...</translation>
    </message>
    <message>
        <source>Restart Service successfully!</source>
        <translation>Restart Service successfully!</translation>
    </message>
</context>
<context>
    <name>Management</name>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;&lt;br&gt;Surveillance Server					 &lt;/span&gt;&lt;br&gt;&lt;br&gt;Use the wizards for guided configuration of key features. or advanced configuration					 for access to all configuration details.&lt;br&gt;					 You find both options in the navigation pane.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px; font-weight:bold; color:#000;&quot;&gt;&lt;br&gt;Surveillance Server					 &lt;/span&gt;&lt;br&gt;&lt;br&gt;Use the wizards for guided configuration of key features. or advanced configuration					 for access to all configuration details.&lt;br&gt;					 You find both options in the navigation pane.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Add New Hardware Device</source>
        <translation>Add New Hardware Device</translation>
    </message>
    <message>
        <source>Delete All Hardware</source>
        <translation>Delete All Hardware</translation>
    </message>
    <message>
        <source>Delete Hardware Device</source>
        <translation>Delete Hardware Device</translation>
    </message>
    <message>
        <source>Add New User</source>
        <translation>Add New User</translation>
    </message>
    <message>
        <source>Delete User</source>
        <translation>Delete User</translation>
    </message>
    <message>
        <source>Change User</source>
        <translation>Change User</translation>
    </message>
    <message>
        <source>Surveillance Server</source>
        <translation>Surveillance Server</translation>
    </message>
    <message>
        <source>Hardware Devices</source>
        <translation>Hardware Devices</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>Storage Information</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Users</translation>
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
        <source>Data Delete failed, restart the server!</source>
        <translation>Data Delete failed, restart the server!</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>Server error, restart the server!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The help cannot be opened: no program to show it is installed. The help is here:
%1</source>
        <translation>The help cannot be opened: no program to show it is installed. The help is here:
%1</translation>
    </message>
    <message>
        <source>Delete All Hardware?</source>
        <translation>Delete All Hardware?</translation>
    </message>
    <message>
        <source>Delete Hardware Device?</source>
        <translation>Delete Hardware Device?</translation>
    </message>
    <message>
        <source>Delete this user?</source>
        <translation>Delete this user?</translation>
    </message>
    <message>
        <source>Import Configuration...</source>
        <translation>Import Configuration...</translation>
    </message>
    <message>
        <source>Export Configuration...</source>
        <translation>Export Configuration...</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Connect to the database fails</translation>
    </message>
    <message>
        <source>There are %1 %2</source>
        <translation>There are %1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n device</source>
        <translation>
            <numerusform>%n device</numerusform>
            <numerusform>%n devices</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n channel</source>
        <translation>
            <numerusform>%n channel</numerusform>
            <numerusform>%n channels</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>There are %n channels has been configured to store information</source>
        <translation>
            <numerusform>There is %n channel configured to store information</numerusform>
            <numerusform>There are %n channels has been configured to store information</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RestoreCheck</name>
    <message>
        <source>Line %1 of the file holds the command %2 of the database client; a backup carries SQL only.</source>
        <translation>Line %1 of the file holds the command %2 of the database client; a backup carries SQL only.</translation>
    </message>
    <message>
        <source>Line %1 of the file holds a command of the database client; a backup carries SQL only.</source>
        <translation>Line %1 of the file holds a command of the database client; a backup carries SQL only.</translation>
    </message>
    <message>
        <source>Line %1 of the file reads a file of this computer (LOAD DATA LOCAL); a backup carries SQL only.</source>
        <translation>Line %1 of the file reads a file of this computer (LOAD DATA LOCAL); a backup carries SQL only.</translation>
    </message>
    <message>
        <source>Line %1 of the file holds a statement that no export writes (%2); a backup carries tables and their rows only.</source>
        <translation>Line %1 of the file holds a statement that no export writes (%2); a backup carries tables and their rows only.</translation>
    </message>
    <message>
        <source>Line %1 of the file was refused: %2</source>
        <translation>Line %1 of the file was refused: %2</translation>
    </message>
    <message>
        <source>The tables cannot be compared: %1</source>
        <translation>The tables cannot be compared: %1</translation>
    </message>
    <message>
        <source>The file brings the trigger %1; a backup carries tables only.</source>
        <translation>The file brings the trigger %1; a backup carries tables only.</translation>
    </message>
    <message>
        <source>The file brings the routine %1; a backup carries tables only.</source>
        <translation>The file brings the routine %1; a backup carries tables only.</translation>
    </message>
    <message>
        <source>The file brings the event %1; a backup carries tables only.</source>
        <translation>The file brings the event %1; a backup carries tables only.</translation>
    </message>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>The file brings the view %1; a backup carries tables only.</source>
        <translation>The file brings the view %1; a backup carries tables only.</translation>
    </message>
    <message>
        <source>The file brings %1, which is no plain table (%2); a backup carries tables only.</source>
        <translation>The file brings %1, which is no plain table (%2); a backup carries tables only.</translation>
    </message>
    <message>
        <source>The file brings the table %1, which this configuration does not have.</source>
        <translation>The file brings the table %1, which this configuration does not have.</translation>
    </message>
    <message>
        <source>no column</source>
        <translation>no column</translation>
    </message>
    <message>
        <source>The table %1 in the file differs from this configuration&apos;s table in column %2: %3 instead of %4.</source>
        <translation>The table %1 in the file differs from this configuration&apos;s table in column %2: %3 instead of %4.</translation>
    </message>
    <message>
        <source>The table %1 in the file has the keys %2 instead of %3.</source>
        <translation>The table %1 in the file has the keys %2 instead of %3.</translation>
    </message>
    <message>
        <source>The table %1 in the file has the constraints %2 instead of %3.</source>
        <translation>The table %1 in the file has the constraints %2 instead of %3.</translation>
    </message>
    <message>
        <source>The table %1 in the file uses the engine %2 instead of %3.</source>
        <translation>The table %1 in the file uses the engine %2 instead of %3.</translation>
    </message>
    <message>
        <source>The table %1 in the file has the table options %2 instead of %3.</source>
        <translation>The table %1 in the file has the table options %2 instead of %3.</translation>
    </message>
    <message>
        <source>Line %1 of the file holds the control character %2, which no export writes outside a text.</source>
        <translation>Line %1 of the file holds the control character %2, which no export writes outside a text.</translation>
    </message>
    <message>
        <source>The file cannot be read to its end.</source>
        <translation>The file cannot be read to its end.</translation>
    </message>
</context>
<context>
    <name>ServiceActions</name>
    <message>
        <source>The service %1 could not be stopped, so it was not started again.</source>
        <translation>The service %1 could not be stopped, so it was not started again.</translation>
    </message>
    <message>
        <source>The service %1 was stopped but could not be started again.</source>
        <translation>The service %1 was stopped but could not be started again.</translation>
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
        <source>The folder of the service registry cannot be used.</source>
        <translation>The folder of the service registry cannot be used.</translation>
    </message>
    <message>
        <source>The service has written no messages (%1).</source>
        <translation>The service has written no messages (%1).</translation>
    </message>
    <message>
        <source>Last messages of the service (%1):</source>
        <translation>Last messages of the service (%1):</translation>
    </message>
    <message>
        <source>Starting %1...</source>
        <translation>Starting %1...</translation>
    </message>
    <message>
        <source>The service %1 could not be started.</source>
        <translation>The service %1 could not be started.</translation>
    </message>
    <message>
        <source>Stopping %1...</source>
        <translation>Stopping %1...</translation>
    </message>
    <message>
        <source>The service %1 could not be stopped.</source>
        <translation>The service %1 could not be stopped.</translation>
    </message>
    <message>
        <source>Another start or stop of a service is still under way; %1 was left as it is.</source>
        <translation>Another start or stop of a service is still under way; %1 was left as it is.</translation>
    </message>
</context>
<context>
    <name>VacApplication</name>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The program is already running</source>
        <translation>The program is already running</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Detect Services...</source>
        <translation>Detect Services...</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Connect to the database fails</translation>
    </message>
    <message>
        <source>The value of %1 in %2 is too long.</source>
        <translation>The value of %1 in %2 is too long.</translation>
    </message>
    <message>
        <source>The database accepted the connection, but the configuration could not be read from it.</source>
        <translation>The database accepted the connection, but the configuration could not be read from it.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The value of %1 in %2 is no port number.</source>
        <translation>The value of %1 in %2 is no port number.</translation>
    </message>
</context>
</TS>
