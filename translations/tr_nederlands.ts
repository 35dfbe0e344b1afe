<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Torv</source>
        <translation>Torv</translation>
    </message>
</context>
<context>
    <name>FrameInputKb_v2</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Waarde invoeren:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Waarde invoeren:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP-adres/poort</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>IP-adres/poort onthouden</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Gebruikersnaam en wachtwoord onthouden</translation>
    </message>
    <message>
        <source>:</source>
        <translation>:</translation>
    </message>
</context>
<context>
    <name>HPanel</name>
    <message>
        <source>May have a hard disk failure. ps string</source>
        <translation>Mogelijk defecte harde schijf.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Opname gestopt: opslag vol.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Kan opnamegegevens niet naar de schijf schrijven.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Alle betreffende gebeurtenissen tonen na het sluiten van dit venster.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deïnterliniëren</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Beeldverhouding behouden</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Oorspronkelijke grootte behouden</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Stream kiezen</translation>
    </message>
</context>
<context>
    <name>MainwinClass</name>
    <message>
        <source>day_</source>
        <translation>day_</translation>
    </message>
</context>
<context>
    <name>MsgTable</name>
    <message>
        <source>The user name can only contain &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, underscore (_), dash (-), dot (.), space ( ), and at sign (@).</source>
        <translation>De gebruikersnaam mag alleen &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, underscore (_), streepje (-), punt (.), spatie ( ) en apenstaartje (@) bevatten.</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Verbinding mislukt. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Ongeldige gebruikersnaam of ongeldig wachtwoord. Probeer het opnieuw.</translation>
    </message>
</context>
<context>
    <name>PlaybackClass</name>
    <message>
        <source>day_</source>
        <translation>day_</translation>
    </message>
    <message>
        <source>No recording files were found.</source>
        <translation>Er zijn geen opnamen gevonden.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Beeldverhouding behouden</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deïnterliniëren</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Oorspronkelijke grootte behouden</translation>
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
        <translation>Versie:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Bestand opslaan</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Kan het bestand niet naar AVI-indeling converteren.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>De export is gestopt bij %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>De export heeft zijn groottelimiet bereikt. Het bereik is geëxporteerd tot %1.</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Bestandsnaam:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exporteren naar AVI-bestand</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Alarmgeluid</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alles wissen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>Dit venster toont de gebeurtenislogboeken van het systeem. Klik op &quot;Alles wissen&quot; om alle logboeken te verwijderen.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Gebeurtenismelding</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logboek</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Live</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Systeemconfiguratie</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Bedieningspaneel verbergen</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Bedieningspaneel tonen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Eén kanaal</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 kanalen</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 kanalen</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 kanalen</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 kanalen</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 kanalen</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 kanalen</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 kanalen</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Andere kanaalindeling</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Sequentiële modus</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Instelling sequentiële modus</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Exporteren naar AVI-bestand...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Gebeurtenismelding</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Meerdere beeldschermen</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Weergaveopties</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Handmatige opname starten</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Handmatige opname stoppen</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Microfoon inschakelen</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Microfoon uitschakelen</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Momentopname maken</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Beginpositie</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Focus dichtbij</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Focus veraf</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Digitale zoom inschakelen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Preset 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Preset 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Preset 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Preset 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Preset 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Preset 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Preset 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Preset 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Preset 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Preset 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>De weergavevolgorde is hersteld.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>De opties konden niet worden opgeslagen.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Gebeurtenismelding</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Alarm bij alle bewakingsgebeurtenissen</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Alarm bij schijffouten en -waarschuwingen</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Weergavevolgorde</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>De weergavevolgorde van de livekanalen herstellen.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Videovensters</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Videovenster markeren bij een gebeurtenis</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Kanalen zonder toegang weergeven</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Niet-geconfigureerde kanalen weergeven</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Prestatiebewaking</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Digitale zoom voor slechts één kanaal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Weergave-instellingen</translation>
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
        <translation>Annuleren</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Niet geconfigureerd</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Geen toegang</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>De bedrijfstijd van harde schijf %1 heeft de aanbevolen limiet van %2 uur bereikt. Vervang de harde schijf zo snel mogelijk.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Afspeelsnelheid</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorige opname</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Achteruit afspelen</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende opname</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Digitale zoom inschakelen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Geluid uit</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Momentopname maken</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Opnamen op tijd zoeken</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>QSequentialSettingDialogClass</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>seconde(n).</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Instelling sequentiële modus</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Niet geconfigureerd</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Geen toegang</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Verbroken</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Videogrootte wordt niet ondersteund</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Video-indeling wordt niet ondersteund</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Cameranaam</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Alle camera&apos;s</translation>
    </message>
</context>
</TS>
