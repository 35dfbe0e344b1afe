<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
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
        <translation>Ram</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Ange värde:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Ange värde:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Ram</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Användarnamn</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP-adress/port</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Kom ihåg IP-adress/port</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Kom ihåg användarnamn och lösenord</translation>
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
        <translation>En hårddisk kan vara trasig.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Inspelningen stoppades: lagringen är full.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Det gick inte att skriva inspelningsdata till disken.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Visa alla relaterade händelser när den här dialogrutan stängs.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Avflätning</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Behåll bildförhållande</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Behåll originalstorlek</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Välj ström</translation>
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
        <translation>Användarnamnet får bara innehålla &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, understreck (_), bindestreck (-), punkt (.), blanksteg ( ) och snabel-a (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Anslutningen misslyckades. Försök igen.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Ogiltigt användarnamn eller lösenord. Försök igen.</translation>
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
        <translation>Inga inspelningar hittades.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Behåll bildförhållande</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Avflätning</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Behåll originalstorlek</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Spara fil</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Det gick inte att konvertera filen till AVI-format.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>Exporten stoppade vid %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>Exporten har nått sin storleksgräns. Intervallet exporterades fram till %1.</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Filnamn:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Spara som...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportera till AVI-fil</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Larmljud</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Rensa alla</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>Den här dialogrutan visar systemets händelseloggar. Klicka på ”Rensa alla” för att ta bort alla loggar.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Händelseavisering</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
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
        <translation>Uppspelning</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Systemkonfiguration</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Dölj kontrollpanelen</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Visa kontrollpanelen</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>En kanal</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 kanaler</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 kanaler</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 kanaler</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 kanaler</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 kanaler</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 kanaler</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 kanaler</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Annan kanalindelning</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Sekvensläge</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Inställning av sekvensläge</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Exportera till AVI-fil...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Händelseavisering</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Flera skärmar</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Visningsalternativ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logga ut</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Starta manuell inspelning</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Stoppa manuell inspelning</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Ljud på</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Slå på mikrofonen</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Stäng av mikrofonen</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Ta en ögonblicksbild</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Upp vänster</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Upp</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Upp höger</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hemposition</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Ned vänster</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ned</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Ned höger</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Fokus nära</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Fokus fjärran</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Aktivera digital zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Förinställning 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Förinställning 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Förinställning 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Förinställning 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Förinställning 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Förinställning 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Förinställning 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Förinställning 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Förinställning 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Förinställning 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>Visningsordningen har återställts.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Inställningarna kunde inte sparas.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Händelseavisering</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Larm för alla övervakningshändelser</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Larm vid diskfel och diskvarningar</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Visningsordning</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Återställ visningsordningen för livekanalerna.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Videofönster</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Markera videofönstret när en händelse inträffar</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Visa kanaler utan behörighet</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Visa okonfigurerade kanaler</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Prestandaskydd</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Digital zoom för endast en kanal</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Visningsinställningar</translation>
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
        <translation>Avbryt</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Ej konfigurerad</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Ingen behörighet</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>Drifttiden för hårddisk %1 har nått den rekommenderade gränsen på %2 timmar. Byt ut hårddisken så snart som möjligt.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Förinställningar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Till:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Spela upp</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående inspelning</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Spela baklänges</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa inspelning</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Aktivera digital zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Ljud på</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ljud av</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Ta en ögonblicksbild</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Sök inspelningar efter tid</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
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
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>sekund(er).</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Inställning av sekvensläge</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Ej konfigurerad</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Ingen behörighet</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frånkopplad</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Ansluter</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Videostorleken stöds inte</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Videoformatet stöds inte</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Kameranamn</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Alla kameror</translation>
    </message>
</context>
</TS>
