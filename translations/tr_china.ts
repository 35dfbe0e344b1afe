<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>输入值:</translation>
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
        <translation>输入值:</translation>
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
        <translation>IP地址</translation>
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
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IP地址/端口</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>记住IP地址/端口</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>记住用户名和密码</translation>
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
        <translation>硬盘可能出现故障。</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>存储空间已满，录像已停止。</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>录像数据写入磁盘失败。</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>关闭此对话框后显示所有相关事件。</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>去隔行</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>保持原始尺寸</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>选择码流</translation>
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
        <translation>用户名只能包含 &apos;a-z&apos;、&apos;A-Z&apos;、&apos;0-9&apos;、下划线 (_)、连字符 (-)、点 (.)、空格 ( ) 和 @ 符号 (@)。</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>连接失败，请重试。</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>用户名或密码错误，请重试。</translation>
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
        <translation>未找到录像文件。</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>去隔行</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>保持原始尺寸</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>文件转换为AVI格式失败。</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>导出停止于 %1。</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>导出已达到其大小限制。范围已导出至 %1。</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>摄像机:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>开始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>结束:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>转换为AVI文件</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>提示音</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>此对话框显示系统事件日志。单击“全部清除”可删除所有日志。</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>事件通知</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>回放</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>系统配置</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>隐藏控制面板</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>显示控制面板</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>单画面</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4画面</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6画面</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8画面</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9画面</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10画面</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12画面</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16画面</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>其他画面组合</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>轮巡模式</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>轮巡设置</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>转换为AVI文件...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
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
        <translation>多显示器</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>预览选项</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>开启手动录像</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>关闭手动录像</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>开启麦克风</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>关闭麦克风</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>抓图</translation>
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
        <translation>归位</translation>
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
        <translation>聚焦近</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>聚焦远</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>启用电子放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>预置点 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>预置点 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>预置点 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>预置点 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>预置点 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>预置点 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>预置点 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>预置点 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>预置点 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>预置点 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>显示顺序已重置。</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>无法保存选项。</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialogClass</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>事件通知</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>启用所有监控事件报警</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>启用磁盘错误和警告报警</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>显示顺序</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>重置预览通道的显示顺序。</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>视频窗口</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>触发事件时突出显示视频窗口</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>显示无权限的通道</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>显示未配置的通道</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>性能保护</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>仅允许一个通道使用电子放大</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>预览设置</translation>
    </message>
</context>
<context>
    <name>QMyMessageBox</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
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
        <translation>确定</translation>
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
        <translation>%1. 未配置</translation>
    </message>
    <message>
        <source>%1. No Permission</source>
        <translation>%1. 无权限</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>摄像机 %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>硬盘 %1 的运行时间已达到建议上限 %2 小时，建议尽快更换硬盘。</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>回放速度</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>开始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>结束:</translation>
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
        <translation>暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一段录像</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>倒放</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一段录像</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>启用电子放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>取消静音</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>抓图</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>按时间搜索录像</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>轮巡间隔:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>轮巡设置</translation>
    </message>
</context>
<context>
    <name>QVideoWindow</name>
    <message>
        <source>No Settings</source>
        <translation>未配置</translation>
    </message>
    <message>
        <source>No Permission</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>已断开</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>正在连接</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>不支持该视频尺寸</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>不支持该视频格式</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>所有摄像机</translation>
    </message>
</context>
</TS>
