<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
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
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Wprowadź wartość:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>Wprowadź wartość:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>Nazwa użytkownika</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>Adres IP/port</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Zapamiętaj adres IP/port</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Zapamiętaj nazwę użytkownika i hasło</translation>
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
        <translation>Możliwa awaria dysku twardego.</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Nagrywanie zatrzymane: brak miejsca na dysku.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Nie udało się zapisać danych nagrania na dysku.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Po zamknięciu tego okna pokaż wszystkie powiązane zdarzenia.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Usuwanie przeplotu</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Zachowaj oryginalny rozmiar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Wybierz strumień</translation>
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
        <translation>Nazwa użytkownika może zawierać tylko &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, podkreślenie (_), myślnik (-), kropkę (.), spację ( ) i małpę (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Nie udało się nawiązać połączenia. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Nieprawidłowa nazwa użytkownika lub hasło. Spróbuj ponownie.</translation>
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
        <translation>Nie znaleziono nagrań.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Usuwanie przeplotu</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Zachowaj oryginalny rozmiar</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Zapisz plik</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Nie udało się przekonwertować pliku do formatu AVI.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>Eksport zatrzymał się na %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>Eksport osiągnął limit rozmiaru. Zakres wyeksportowano do %1.</translation>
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
        <translation>Nazwa pliku:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>Eksportuj do pliku AVI</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Sygnał dźwiękowy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>W tym oknie wyświetlane są dzienniki zdarzeń systemu. Kliknij „Wyczyść wszystko”, aby usunąć wszystkie wpisy.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Powiadomienia o zdarzeniach</translation>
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
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>Konfiguracja systemu</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Ukryj panel sterowania</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Pokaż panel sterowania</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Jeden kanał</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 kanały</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 kanałów</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 kanałów</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 kanałów</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 kanałów</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 kanałów</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 kanałów</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Inny układ kanałów</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Tryb sekwencyjny</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Ustawienia trybu sekwencyjnego</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Eksportuj do pliku AVI...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Powiadomienia o zdarzeniach</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Wiele monitorów</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Opcje podglądu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Wyloguj</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Włącz nagrywanie ręczne</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Wyłącz nagrywanie ręczne</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Włącz mikrofon</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Wyłącz mikrofon</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Zrób zdjęcie</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>W górę w lewo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>W górę w prawo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pozycja domowa</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>W dół w lewo</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>W dół w prawo</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Ostrość bliżej</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Ostrość dalej</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Włącz zoom cyfrowy</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddal</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Przybliż</translation>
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
        <translation>Kolejność wyświetlania została przywrócona.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>Nie można zapisać opcji.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Powiadomienia o zdarzeniach</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Alarm dla wszystkich zdarzeń monitoringu</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Alarm przy błędach i ostrzeżeniach dysku</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Kolejność wyświetlania</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Przywróć kolejność wyświetlania kanałów podglądu.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Okna wideo</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Wyróżnij okno wideo po wystąpieniu zdarzenia</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Pokaż kanały bez uprawnień</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Pokaż nieskonfigurowane kanały</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Ochrona wydajności</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Zoom cyfrowy tylko dla jednego kanału</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>Ustawienia podglądu</translation>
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
        <translation>Anuluj</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. Nieskonfigurowany</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. Brak uprawnień</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Kamera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>Czas pracy dysku twardego %1 osiągnął zalecany limit %2 godzin. Zaleca się jak najszybszą wymianę dysku twardego.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presety</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Prędkość</translation>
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
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie nagranie</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Odtwarzanie wstecz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne nagranie</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Włącz zoom cyfrowy</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Oddal</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Przybliż</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Włącz dźwięk</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Zrób zdjęcie</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Szukaj nagrań według czasu</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Interwał:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>s.</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Ustawienia trybu sekwencyjnego</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>Nieskonfigurowany</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>Brak uprawnień</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Rozłączono</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Łączenie</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>Nieobsługiwany rozmiar obrazu</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>Nieobsługiwany format wideo</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Nazwa kamery</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>Wszystkie kamery</translation>
    </message>
</context>
</TS>
