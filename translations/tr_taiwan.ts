<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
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
        <translation>框架</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>輸入值:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>輸入值:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>框架</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IP位址</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>使用者名稱</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP位址/連接埠</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>記住IP位址/連接埠</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>記住使用者名稱和密碼</translation>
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
        <translation>硬碟可能發生故障。</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>儲存空間已滿，錄影已停止。</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>無法將錄影資料寫入硬碟。</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>關閉此對話方塊後顯示所有相關事件。</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>去交錯</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>保持長寬比</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>保持原始大小</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>選擇串流</translation>
    </message>
</context>
<context>
    <name>MainwinClass</name>
    <message>
        <source>day_</source>
        <translation>日</translation>
    </message>
</context>
<context>
    <name>MsgTable</name>
    <message>
        <source>The user name can only contain &apos;a-z&apos;, &apos;A-Z&apos;, &apos;0-9&apos;, underscore (_), dash (-), dot (.), space ( ), and at sign (@).</source>
        <translation>使用者名稱只能包含 &apos;a-z&apos;、&apos;A-Z&apos;、&apos;0-9&apos;、底線 (_)、連字號 (-)、句點 (.)、空格 ( ) 和 @ 符號 (@)。</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>連線失敗，請再試一次。</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>使用者名稱或密碼錯誤，請再試一次。</translation>
    </message>
</context>
<context>
    <name>PlaybackClass</name>
    <message>
        <source>day_</source>
        <translation>日</translation>
    </message>
    <message>
        <source>No recording files were found.</source>
        <translation>找不到錄影檔案。</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>保持長寬比</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>去交錯</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>保持原始大小</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>儲存檔案</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>無法將檔案轉換為AVI格式。</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>匯出停止於 %1。</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>匯出已達到其大小限制。範圍已匯出至 %1。</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>攝影機:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>結束:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>檔案名稱:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存新檔...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>轉換為AVI檔案</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>警示音</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>此對話方塊顯示系統事件記錄。按一下「全部清除」即可刪除所有記錄。</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>事件通知</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>類型</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>攝影機</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期與時間</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>記錄</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>即時影像</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>錄影回放</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>系統設定</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>隱藏控制面板</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>顯示控制面板</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全螢幕</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>單畫面</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4畫面</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6畫面</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8畫面</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9畫面</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10畫面</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12畫面</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16畫面</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>其他畫面組合</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>輪播模式</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>輪播設定</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>轉換為AVI檔案...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>事件通知</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>多螢幕</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>監看選項</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>About</source>
        <translation>關於</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>登出</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>開始手動錄影</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>停止手動錄影</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>開啟麥克風</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>關閉麥克風</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>拍攝快照</translation>
    </message>
    <message>
        <source>Up-left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Up-right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>回原點</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Down-left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Down-right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Focus near</source>
        <translation>近焦</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>遠焦</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>啟用數位變焦</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>預設點 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>預設點 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>預設點 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>預設點 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>預設點 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>預設點 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>預設點 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>預設點 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>預設點 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>預設點 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>顯示順序已重設。</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>無法儲存選項。</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>事件通知</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>啟用所有監控事件的警示</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>啟用硬碟錯誤與警告的警示</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>顯示順序</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>重設監看頻道的顯示順序。</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>視訊</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>視訊視窗</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>觸發事件時醒目顯示視訊視窗</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>顯示未授權的頻道</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>顯示未設定的頻道</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>效能保護</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>僅允許單一頻道使用數位變焦</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>監看設定</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox2</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1. No Settings</source>
        <translation>%1. 未設定</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. 無權限</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>攝影機 %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>硬碟 %1 的運作時間已達建議上限 %2 小時，建議儘快更換硬碟。</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>預設點</translation>
    </message>
    <message>
        <source>None</source>
        <translation>無</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>播放速度</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>結束:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一段錄影</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>倒轉播放</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一段錄影</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>啟用數位變焦</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>取消靜音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>拍攝快照</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>依時間搜尋錄影</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QSequentialSettingDialogClass</name>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>輪播間隔:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>輪播設定</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>未設定</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>無權限</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已中斷連線</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>連線中</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>不支援此視訊大小</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>不支援此視訊格式</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>攝影機名稱</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>所有攝影機</translation>
    </message>
</context>
</TS>
