<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CAddUser</name>
    <message>
        <source>Add New Users</source>
        <translation>Add New Users</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;Add New Users&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;Add New Users&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This wizard will help you add individual users so they can access&lt;br&gt;					  the system using the Zelkor Client applications.&lt;/p&gt;</source>
        <translation>&lt;p&gt;This wizard will help you add individual users so they can access&lt;br&gt;					  the system using the Zelkor Client applications.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finish</translation>
    </message>
</context>
<context>
    <name>CUserAccess</name>
    <message>
        <source>Client access settings</source>
        <translation>Client access settings</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Edit views</source>
        <translation>Edit views</translation>
    </message>
    <message>
        <source>Management Application access</source>
        <translation>Management Application access</translation>
    </message>
    <message>
        <source>Administrator Access</source>
        <translation>Administrator Access</translation>
    </message>
    <message>
        <source>Edit shared views</source>
        <translation>Edit shared views</translation>
    </message>
    <message>
        <source>Edit private views</source>
        <translation>Edit private views</translation>
    </message>
</context>
<context>
    <name>CUserBasicInfo</name>
    <message>
        <source>User information</source>
        <translation>User information</translation>
    </message>
    <message>
        <source>Super Administrator Users</source>
        <translation>Super Administrator Users</translation>
    </message>
    <message>
        <source>Administrator Users</source>
        <translation>Administrator Users</translation>
    </message>
    <message>
        <source>Basic Users</source>
        <translation>Basic Users</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Password(repeat):</source>
        <translation>Password(repeat):</translation>
    </message>
    <message>
        <source>User type:</source>
        <translation>User type:</translation>
    </message>
</context>
<context>
    <name>CUserEdit</name>
    <message>
        <source>&lt;p&gt;&amp;nbsp;&lt;span style=&quot;font-size: 18px; font-weight:bold;&quot;&gt;Add users&lt;/span&gt;&lt;br&gt;								&amp;nbsp;choose &quot;Basic Users&quot;,it can be used for client login&quot;&lt;br&gt;								&amp;nbsp;choose &quot;Administrator Users&quot;,it can be used for landing and configuration management&quot;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&amp;nbsp;&lt;span style=&quot;font-size: 18px; font-weight:bold;&quot;&gt;Add users&lt;/span&gt;&lt;br&gt;								&amp;nbsp;choose &quot;Basic Users&quot;,it can be used for client login&quot;&lt;br&gt;								&amp;nbsp;choose &quot;Administrator Users&quot;,it can be used for landing and configuration management&quot;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Add user</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Confirm Password:</translation>
    </message>
    <message>
        <source>Administrator Users</source>
        <translation>Administrator Users</translation>
    </message>
    <message>
        <source>Basic Users</source>
        <translation>Basic Users</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Add User</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>User name</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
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
        <source>Password mismatch!</source>
        <translation>Password mismatch!</translation>
    </message>
    <message>
        <source>The user already exists!</source>
        <translation>The user already exists!</translation>
    </message>
    <message>
        <source>Add user successfully</source>
        <translation>Add user successfully</translation>
    </message>
    <message>
        <source>No permission!</source>
        <translation>No permission!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Super users can not delete!</source>
        <translation>Super users can not delete!</translation>
    </message>
    <message>
        <source>Delete this user?</source>
        <translation>Delete this user?</translation>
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
        <source>Connect to the database fails</source>
        <translation>Connect to the database fails</translation>
    </message>
</context>
<context>
    <name>CUserInfo</name>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>User Type</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Edit Views</source>
        <translation>Edit Views</translation>
    </message>
    <message>
        <source>Edit Shared
Views</source>
        <translation>Edit Shared
Views</translation>
    </message>
    <message>
        <source>Edit Private
Views</source>
        <translation>Edit Private
Views</translation>
    </message>
    <message>
        <source>Access to Cameras</source>
        <translation>Access to Cameras</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Manual
Recording</source>
        <translation>Manual
Recording</translation>
    </message>
    <message>
        <source>AVI
Export</source>
        <translation>AVI
Export</translation>
    </message>
    <message>
        <source>Subscribe
Alarm</source>
        <translation>Subscribe
Alarm</translation>
    </message>
    <message>
        <source>User Access Summary:</source>
        <translation>User Access Summary:</translation>
    </message>
    <message>
        <source>Group Access Summary:</source>
        <translation>Group Access Summary:</translation>
    </message>
    <message>
        <source>%1 Access Summary:</source>
        <translation>%1 Access Summary:</translation>
    </message>
    <message>
        <source>Camera and Feature Access Details:</source>
        <translation>Camera and Feature Access Details:</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Connect to the database fails</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>All Cameras</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Super User</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basic</translation>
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
        <source>Database error, the changes were not saved!</source>
        <translation>Database error, the changes were not saved!</translation>
    </message>
    <message>
        <source>The user was changed or removed elsewhere, the changes were not saved!</source>
        <translation>The user was changed or removed elsewhere, the changes were not saved!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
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
        <source>The user %1 does not exist any more.</source>
        <translation>The user %1 does not exist any more.</translation>
    </message>
</context>
<context>
    <name>CUserSet</name>
    <message>
        <source>User Properties - %1</source>
        <translation>User Properties - %1</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>User Information</translation>
    </message>
    <message>
        <source>General Access Properties</source>
        <translation>General Access Properties</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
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
        <source>Password mismatch!</source>
        <translation>Password mismatch!</translation>
    </message>
    <message>
        <source>The user already exists!</source>
        <translation>The user already exists!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Modify the user fails!</source>
        <translation>Modify the user fails!</translation>
    </message>
    <message>
        <source>Database error, the changes were not saved!</source>
        <translation>Database error, the changes were not saved!</translation>
    </message>
    <message>
        <source>The user could not be read!</source>
        <translation>The user could not be read!</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>The database cannot be reached.</translation>
    </message>
    <message>
        <source>The user was changed or removed elsewhere, the changes were not saved!</source>
        <translation>The user was changed or removed elsewhere, the changes were not saved!</translation>
    </message>
    <message>
        <source>The database cannot be reached; the user was not changed.</source>
        <translation>The database cannot be reached; the user was not changed.</translation>
    </message>
    <message>
        <source>The database did not take the changes; none of them was kept.</source>
        <translation>The database did not take the changes; none of them was kept.</translation>
    </message>
    <message>
        <source>The database refused to change the user; the user is kept as before.</source>
        <translation>The database refused to change the user; the user is kept as before.</translation>
    </message>
</context>
<context>
    <name>UserAddition</name>
    <message>
        <source>Add user failure</source>
        <translation>Add user failure</translation>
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
        <source>The database refused to add the user; nothing of it was kept.</source>
        <translation>The database refused to add the user; nothing of it was kept.</translation>
    </message>
    <message>
        <source>The database cannot be reached; the user was not added.</source>
        <translation>The database cannot be reached; the user was not added.</translation>
    </message>
</context>
<context>
    <name>UserDeletion</name>
    <message>
        <source>Remove user failed!</source>
        <translation>Remove user failed!</translation>
    </message>
    <message>
        <source>The user was removed, but some of its camera rights or views could not be removed!</source>
        <translation>The user was removed, but some of its camera rights or views could not be removed!</translation>
    </message>
    <message>
        <source>The database refused to delete the user; the user is kept as before.</source>
        <translation>The database refused to delete the user; the user is kept as before.</translation>
    </message>
    <message>
        <source>The database cannot be reached; the user was not removed.</source>
        <translation>The database cannot be reached; the user was not removed.</translation>
    </message>
</context>
</TS>
