<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Értesítés</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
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
        <translation>Keret</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Adja meg az értéket:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Keret</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Adja meg az értéket:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Keret</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP-cím</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Felhasználónév</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Belépés</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP-cím/port</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>IP-cím/port megjegyzése</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Felhasználónév és jelszó megjegyzése</translation>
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
        <translation>Lehetséges merevlemez-hiba.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>A felvétel leállt: megtelt a tárhely.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Nem sikerült a felvétel adatait a lemezre írni.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Az ablak bezárása után az összes kapcsolódó esemény megjelenítése.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Sorváltás megszüntetése</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Képarány megtartása</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Eredeti méret megtartása</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Adatfolyam kiválasztása</translation>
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
        <translation>A felhasználónév csak a következőket tartalmazhatja: &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, aláhúzás (_), kötőjel (-), pont (.), szóköz ( ) és kukac (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>A kapcsolódás nem sikerült. Próbálja újra.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Érvénytelen felhasználónév vagy jelszó. Próbálja újra.</translation>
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
        <translation>Nem található felvétel.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Képarány megtartása</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Sorváltás megszüntetése</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Eredeti méret megtartása</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verzió:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Fájl mentése</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Nem sikerült a fájlt AVI formátumba konvertálni.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>Az exportálás itt állt le: %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>Az exportálás elérte a méretkorlátját. A tartomány exportálása eddig történt meg: %1.</translation>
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
        <translation>Ettől:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Eddig:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Fájlnév:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Mentés másként...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportálás AVI-fájlba</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Riasztási hang</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>Ez az ablak a rendszer eseménynaplóit mutatja. Az összes napló törléséhez kattintson az „Összes törlése” gombra.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Eseményértesítés</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Napló</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Élő kép</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Visszajátszás</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Rendszerbeállítások</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Vezérlőpult elrejtése</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Vezérlőpult megjelenítése</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Egy csatorna</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 csatorna</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 csatorna</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 csatorna</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 csatorna</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 csatorna</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 csatorna</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 csatorna</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Egyéb csatornaelrendezés</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Szekvenciális mód</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Szekvenciális mód beállítása</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Exportálás AVI-fájlba...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Eseményértesítés</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Több kijelző</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Megjelenítési beállítások</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Kijelentkezés</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Kézi felvétel indítása</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Kézi felvétel leállítása</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Hang be</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Mikrofon bekapcsolása</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Mikrofon kikapcsolása</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Pillanatkép készítése</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Fel-balra</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Fel-jobbra</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Balra</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Alaphelyzet</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Jobbra</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Le-balra</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Le</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Le-jobbra</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Fókusz közel</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Fókusz távol</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Digitális zoom bekapcsolása</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Előbeállítás 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Előbeállítás 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Előbeállítás 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Előbeállítás 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Előbeállítás 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Előbeállítás 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Előbeállítás 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Előbeállítás 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Előbeállítás 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Előbeállítás 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>A megjelenítési sorrend visszaállt.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>A beállításokat nem sikerült menteni.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Eseményértesítés</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Riasztás minden megfigyelési eseménynél</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Riasztás lemezhiba és -figyelmeztetés esetén</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Megjelenítési sorrend</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Az élő csatornák megjelenítési sorrendjének visszaállítása.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Videóablakok</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Videóablak kiemelése esemény bekövetkezésekor</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Jogosulatlan csatornák megjelenítése</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Nem konfigurált csatornák megjelenítése</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Teljesítményvédelem</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Digitális zoom csak egy csatornán</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Megjelenítési beállítások</translation>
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
        <translation>Mégse</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Nincs beállítva</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Nincs jogosultság</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>A(z) %1. merevlemez üzemideje elérte a javasolt %2 órás felső határt. Javasoljuk, hogy mielőbb cserélje ki a merevlemezt.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Előbeállítások</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Sebesség</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Ettől:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Eddig:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Előző felvétel</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Visszafelé lejátszás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Következő felvétel</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Digitális zoom bekapcsolása</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Kicsinyítés</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Nagyítás</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Hang be</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Némítás</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Pillanatkép készítése</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Felvételek keresése idő szerint</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Időköz:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>másodperc.</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Szekvenciális mód beállítása</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Nincs beállítva</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Nincs jogosultság</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Nincs kapcsolat</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Kapcsolódás</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>A videó mérete nem támogatott</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>A videó formátuma nem támogatott</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Kamera neve</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Összes kamera</translation>
    </message>
</context>
</TS>
