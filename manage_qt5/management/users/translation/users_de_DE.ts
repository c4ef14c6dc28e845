<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CAddUser</name>
    <message>
        <source>Add New Users</source>
        <translation>Neue Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;Add New Users&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;Neue Benutzer hinzufügen&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;This wizard will help you add individual users so they can access&lt;br&gt;					  the system using the Zelkor Client applications.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dieser Assistent hilft Ihnen, einzelne Benutzer hinzuzufügen, damit sie&lt;br&gt;					  mit den Zelkor-Client-Anwendungen auf das System zugreifen können.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Fertigstellen</translation>
    </message>
</context>
<context>
    <name>CUserAccess</name>
    <message>
        <source>Client access settings</source>
        <translation>Client-Zugriffseinstellungen</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Edit views</source>
        <translation>Ansichten bearbeiten</translation>
    </message>
    <message>
        <source>Management Application access</source>
        <translation>Zugriff auf das Verwaltungsprogramm</translation>
    </message>
    <message>
        <source>Administrator Access</source>
        <translation>Administratorzugriff</translation>
    </message>
    <message>
        <source>Edit shared views</source>
        <translation>Gemeinsame Ansichten bearbeiten</translation>
    </message>
    <message>
        <source>Edit private views</source>
        <translation>Private Ansichten bearbeiten</translation>
    </message>
</context>
<context>
    <name>CUserBasicInfo</name>
    <message>
        <source>User information</source>
        <translation>Benutzerinformationen</translation>
    </message>
    <message>
        <source>Super Administrator Users</source>
        <translation>Super-Administratoren</translation>
    </message>
    <message>
        <source>Administrator Users</source>
        <translation>Administratoren</translation>
    </message>
    <message>
        <source>Basic Users</source>
        <translation>Standardbenutzer</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Password(repeat):</source>
        <translation>Passwort (Wiederholung):</translation>
    </message>
    <message>
        <source>User type:</source>
        <translation>Benutzertyp:</translation>
    </message>
</context>
<context>
    <name>CUserEdit</name>
    <message>
        <source>&lt;p&gt;&amp;nbsp;&lt;span style=&quot;font-size: 18px; font-weight:bold;&quot;&gt;Add users&lt;/span&gt;&lt;br&gt;								&amp;nbsp;choose &quot;Basic Users&quot;,it can be used for client login&quot;&lt;br&gt;								&amp;nbsp;choose &quot;Administrator Users&quot;,it can be used for landing and configuration management&quot;&lt;/p&gt;</source>
        <translation>&lt;p&gt;&amp;nbsp;&lt;span style=&quot;font-size: 18px; font-weight:bold;&quot;&gt;Benutzer hinzufügen&lt;/span&gt;&lt;br&gt;								&amp;nbsp;„Standardbenutzer“ wählen: Anmeldung am Client&lt;br&gt;								&amp;nbsp;„Administratoren“ wählen: Anmeldung und Verwaltung der Konfiguration&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Add user</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Confirm Password:</source>
        <translation>Passwort bestätigen:</translation>
    </message>
    <message>
        <source>Administrator Users</source>
        <translation>Administratoren</translation>
    </message>
    <message>
        <source>Basic Users</source>
        <translation>Standardbenutzer</translation>
    </message>
    <message>
        <source>Add User</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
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
        <translation>Bitte geben Sie einen Benutzernamen ein!</translation>
    </message>
    <message>
        <source>Please input password!</source>
        <translation>Bitte geben Sie ein Passwort ein!</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>The user already exists!</source>
        <translation>Der Benutzer existiert bereits!</translation>
    </message>
    <message>
        <source>Add user successfully</source>
        <translation>Der Benutzer wurde hinzugefügt</translation>
    </message>
    <message>
        <source>No permission!</source>
        <translation>Keine Berechtigung!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Super users can not delete!</source>
        <translation>Super-Administratoren können nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Delete this user?</source>
        <translation>Diesen Benutzer löschen?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>CUserInfo</name>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Benutzertyp</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Edit Views</source>
        <translation>Ansichten
bearbeiten</translation>
    </message>
    <message>
        <source>Edit Shared
Views</source>
        <translation>Gemeinsame
Ansichten</translation>
    </message>
    <message>
        <source>Edit Private
Views</source>
        <translation>Private
Ansichten</translation>
    </message>
    <message>
        <source>Access to Cameras</source>
        <translation>Zugriff auf
Kameras</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Manual
Recording</source>
        <translation>Manuelle
Aufnahme</translation>
    </message>
    <message>
        <source>AVI
Export</source>
        <translation>AVI-
Export</translation>
    </message>
    <message>
        <source>Subscribe
Alarm</source>
        <translation>Alarme
abonnieren</translation>
    </message>
    <message>
        <source>User Access Summary:</source>
        <translation>Übersicht der Benutzerzugriffe:</translation>
    </message>
    <message>
        <source>Group Access Summary:</source>
        <translation>Übersicht der Gruppenzugriffe:</translation>
    </message>
    <message>
        <source>%1 Access Summary:</source>
        <translation>Zugriffsübersicht von %1:</translation>
    </message>
    <message>
        <source>Camera and Feature Access Details:</source>
        <translation>Zugriff auf Kameras und Funktionen im Einzelnen:</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>Die Verbindung zur Datenbank ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>All Cameras</source>
        <translation>Alle Kameras</translation>
    </message>
    <message>
        <source>Super User</source>
        <translation>Super-Administrator</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>Sie haben die Konfiguration geändert. Änderungen speichern und auf das System anwenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Database error, the changes were not saved!</source>
        <translation>Datenbankfehler, die Änderungen wurden nicht gespeichert!</translation>
    </message>
    <message>
        <source>The user was changed or removed elsewhere, the changes were not saved!</source>
        <translation>Der Benutzer wurde an anderer Stelle geändert oder entfernt, die Änderungen wurden nicht gespeichert!</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>Die Datenbank ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The database did not take the changes; none of them was kept.</source>
        <translation>Die Datenbank hat die Änderungen nicht angenommen; keine davon wurde gespeichert.</translation>
    </message>
    <message>
        <source>The user %1 does not exist any more.</source>
        <translation>Den Benutzer %1 gibt es nicht mehr.</translation>
    </message>
</context>
<context>
    <name>CUserSet</name>
    <message>
        <source>User Properties - %1</source>
        <translation>Benutzereigenschaften - %1</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>Benutzerinformationen</translation>
    </message>
    <message>
        <source>General Access Properties</source>
        <translation>Allgemeine Zugriffsrechte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Please input user name!</source>
        <translation>Bitte geben Sie einen Benutzernamen ein!</translation>
    </message>
    <message>
        <source>Please input password!</source>
        <translation>Bitte geben Sie ein Passwort ein!</translation>
    </message>
    <message>
        <source>Password mismatch!</source>
        <translation>Die Passwörter stimmen nicht überein!</translation>
    </message>
    <message>
        <source>The user already exists!</source>
        <translation>Der Benutzer existiert bereits!</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Modify the user fails!</source>
        <translation>Der Benutzer konnte nicht geändert werden!</translation>
    </message>
    <message>
        <source>Database error, the changes were not saved!</source>
        <translation>Datenbankfehler, die Änderungen wurden nicht gespeichert!</translation>
    </message>
    <message>
        <source>The user could not be read!</source>
        <translation>Der Benutzer konnte nicht gelesen werden!</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>Die Datenbank ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The user was changed or removed elsewhere, the changes were not saved!</source>
        <translation>Der Benutzer wurde an anderer Stelle geändert oder entfernt, die Änderungen wurden nicht gespeichert!</translation>
    </message>
    <message>
        <source>The database cannot be reached; the user was not changed.</source>
        <translation>Die Datenbank ist nicht erreichbar; der Benutzer wurde nicht geändert.</translation>
    </message>
    <message>
        <source>The database did not take the changes; none of them was kept.</source>
        <translation>Die Datenbank hat die Änderungen nicht angenommen; keine davon wurde gespeichert.</translation>
    </message>
    <message>
        <source>The database refused to change the user; the user is kept as before.</source>
        <translation>Die Datenbank hat das Ändern des Benutzers abgelehnt; der Benutzer bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>UserAddition</name>
    <message>
        <source>Add user failure</source>
        <translation>Der Benutzer konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>Die Datenbank ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>The database did not take the changes; none of them was kept.</source>
        <translation>Die Datenbank hat die Änderungen nicht angenommen; keine davon wurde gespeichert.</translation>
    </message>
    <message>
        <source>The database refused to add the user; nothing of it was kept.</source>
        <translation>Die Datenbank hat das Hinzufügen des Benutzers abgelehnt; nichts davon wurde gespeichert.</translation>
    </message>
    <message>
        <source>The database cannot be reached; the user was not added.</source>
        <translation>Die Datenbank ist nicht erreichbar; der Benutzer wurde nicht hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>UserDeletion</name>
    <message>
        <source>Remove user failed!</source>
        <translation>Der Benutzer konnte nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>The user was removed, but some of its camera rights or views could not be removed!</source>
        <translation>Der Benutzer wurde gelöscht, aber einige seiner Kamerarechte oder Ansichten konnten nicht entfernt werden!</translation>
    </message>
    <message>
        <source>The database refused to delete the user; the user is kept as before.</source>
        <translation>Die Datenbank hat das Löschen des Benutzers abgelehnt; der Benutzer bleibt unverändert.</translation>
    </message>
    <message>
        <source>The database cannot be reached; the user was not removed.</source>
        <translation>Die Datenbank ist nicht erreichbar; der Benutzer wurde nicht gelöscht.</translation>
    </message>
</context>
</TS>
