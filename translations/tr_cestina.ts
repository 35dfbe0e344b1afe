<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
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
        <translation>Rámeček</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Zadejte hodnotu:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Rámeček</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Zadejte hodnotu:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Rámeček</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP adresa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Uživatelské jméno</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP adresa/port</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Zapamatovat IP adresu/port</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Zapamatovat jméno a heslo</translation>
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
        <translation>Možná porucha pevného disku.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Záznam zastaven: úložiště je plné.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Data záznamu se nepodařilo zapsat na disk.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Po zavření tohoto okna zobrazit všechny související události.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Odstranit prokládání</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Zachovat poměr stran</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Zachovat původní velikost</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Vybrat stream</translation>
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
        <translation>Uživatelské jméno smí obsahovat pouze &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, podtržítko (_), pomlčku (-), tečku (.), mezeru ( ) a zavináč (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Připojení se nezdařilo. Zkuste to znovu.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Neplatné uživatelské jméno nebo heslo. Zkuste to znovu.</translation>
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
        <translation>Nebyly nalezeny žádné záznamy.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Zachovat poměr stran</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Odstranit prokládání</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Zachovat původní velikost</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Uložit soubor</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Soubor se nepodařilo převést do formátu AVI.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>Export se zastavil v %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>Export dosáhl svého limitu velikosti. Rozsah byl exportován do %1.</translation>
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
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>Název souboru:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Exportovat do souboru AVI</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Zvuková výstraha</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>V tomto okně se zobrazují protokoly událostí systému. Klepnutím na „Vymazat vše“ odstraníte všechny protokoly.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Upozornění na události</translation>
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
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokol</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Živý obraz</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Konfigurace systému</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Skrýt ovládací panel</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Zobrazit ovládací panel</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Jeden kanál</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 kanály</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 kanálů</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 kanálů</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 kanálů</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 kanálů</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 kanálů</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 kanálů</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Jiné rozložení kanálů</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Sekvenční režim</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Nastavení sekvenčního režimu</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Exportovat do souboru AVI...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Možnosti</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Upozornění na události</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Více monitorů</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Možnosti zobrazení</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Odhlásit</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Spustit ruční záznam</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Zastavit ruční záznam</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Zapnout mikrofon</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Vypnout mikrofon</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Nahoru vlevo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nahoru</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Nahoru vpravo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Výchozí poloha</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Vpravo</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Dolů vlevo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Dolů</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Dolů vpravo</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Zaostřit blíž</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Zaostřit dál</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Zapnout digitální zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>Předvolba 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>Předvolba 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>Předvolba 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>Předvolba 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>Předvolba 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>Předvolba 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>Předvolba 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>Předvolba 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>Předvolba 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>Předvolba 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>Pořadí zobrazení bylo obnoveno.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Možnosti nelze uložit.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Upozornění na události</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Výstraha pro všechny události dohledu</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Výstraha při chybách a varováních disku</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Pořadí zobrazení</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Obnovit pořadí zobrazení kanálů živého obrazu.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Okna videa</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Zvýraznit okno videa při události</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Zobrazit kanály bez oprávnění</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Zobrazit nenakonfigurované kanály</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Ochrana výkonu</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Digitální zoom jen pro jeden kanál</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Nastavení zobrazení</translation>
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
        <translation>Zrušit</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varování</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Nenakonfigurováno</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Bez oprávnění</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>Doba provozu pevného disku %1 dosáhla doporučeného limitu %2 hodin. Doporučujeme pevný disk co nejdříve vyměnit.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Rychlost</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Předchozí záznam</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Přehrát pozpátku</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další záznam</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Zapnout digitální zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddálit</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Přiblížit</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Zapnout zvuk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Ztlumit</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Pořídit snímek</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Hledat záznamy podle času</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>s.</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Nastavení sekvenčního režimu</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Nenakonfigurováno</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Bez oprávnění</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Odpojeno</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Připojování</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Velikost videa není podporována</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Formát videa není podporován</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Název kamery</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Všechny kamery</translation>
    </message>
</context>
</TS>
