<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>FrameInputKb_v2</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Wert eingeben:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Wert eingeben:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP-Adresse/Port</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>IP-Adresse/Port merken</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Benutzername und Passwort merken</translation>
    </message>
</context>
<context>
    <name>MsgTable</name>
    <message>
        <source>The user name can only contain &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, underscore (_), dash (-), dot (.), space ( ), and at sign (@).</source>
        <translation>Der Benutzername darf nur &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, Unterstrich (_), Bindestrich (-), Punkt (.), Leerzeichen ( ) und At-Zeichen (@) enthalten.</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Verbindung fehlgeschlagen. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Ungültiger Benutzername oder ungültiges Passwort. Bitte versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox2</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Nicht konfiguriert</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Keine Berechtigung</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Nicht konfiguriert</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Keine Berechtigung</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Getrennt</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbindung wird hergestellt</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Die Videogröße wird nicht unterstützt</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Das Videoformat wird nicht unterstützt</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Kameraname</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Alle Kameras</translation>
    </message>
</context>
</TS>
