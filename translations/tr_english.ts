<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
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
        <translation>Enter value:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Enter value:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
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
        <translation>IP Address</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP Address/Port</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>Remember IP address/port</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>Remember user name and password</translation>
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
        <translation>May have a hard disk failure. ps string</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>Recording stopped due to storage full.</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>Failed to write recording data on the disk.</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>Show all relevant events after closing this dialog.</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlace</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Keep original size</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>Select stream</translation>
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
        <translation>The user name can only contain &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, underscore (_), dash (-), dot (.), space ( ), and at sign (@).</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>Connection failed. Please try again.</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>Invalid user name or password. Please try again.</translation>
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
        <translation>No recording files were found.</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Keep aspect ratio</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Deinterlace</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>Keep original size</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>Failed to convert the file into AVI format.</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>The export stopped at %1.</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>The export has reached its size limit. The range was exported up to %1.</translation>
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
        <translation>From:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Save As...</translation>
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
        <source>Export to</source>
        <translation>Export to</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>Alert sound</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Event Notification</translation>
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
        <translation>Date &amp; Time</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>Monitor</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>System configuration</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>Hide Control Panel</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>Show Control Panel</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>Single Channel</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4 Channels</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6 Channels</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8 Channels</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9 Channels</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10 Channels</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12 Channels</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16 Channels</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>Other channel combination</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>Sequential Mode</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Sequential Mode Setting</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>Convert to AVI file...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Event Notification</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>Multi Displays</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>Monitor options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>Enable manual recording</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>Disable manual recording</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Mute off</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>Enable microphone</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>Disable microphone</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Take a snapshot</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>Up-left</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>Up-right</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>Down-left</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>Down-right</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>Focus near</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>Focus far</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Enable digital zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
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
        <translation>The display order has been reset.</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>The options could not be saved.</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>Event Notification</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>Enable alert for all surveillance events</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>Enable alert for disk error and warning</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>Display Order</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>Reset the display order of the monitoring channels.</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>Video Windows</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>Highlight video window when an event is triggered</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>Display unauthorized channels</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>Display unconfigured channels</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>Performance Guard</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>Enable digital zoom for only one channel</translation>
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
        <source>MonitorSettings</source>
        <translation>MonitorSettings</translation>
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
        <translation>Cancel</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. No Settings</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. No Permission</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>Camera %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Presets</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>Playback speed</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>To:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>Reverse play</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>Enable digital zoom</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>Mute off</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>Take a snapshot</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>Search Recordings by Time</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>Sequential Interval:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>second(s).</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>Sequential Mode Setting</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>No Settings</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>No Permission</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnected</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>The video size is not supported</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>The video format is not supported</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>Camera Name</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>All cameras</translation>
    </message>
</context>
</TS>
