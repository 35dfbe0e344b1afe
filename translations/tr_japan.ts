<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en_US">
<context>
    <name>CDialog</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>お知らせ</translation>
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
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>値を入力:</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FrameInputNumKb</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Enter value:</source>
        <translation>値を入力:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>FrameIpAddrInput</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>IP Address</source>
        <translation>IPアドレス</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>FramePwdInputKb</name>
    <message>
        <source>User Name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>IP Address/Port</source>
        <translation>IPアドレス/ポート</translation>
    </message>
    <message>
        <source>Remember IP address/port</source>
        <translation>IPアドレス/ポートを保存</translation>
    </message>
    <message>
        <source>Remember user name and password</source>
        <translation>ユーザー名とパスワードを保存</translation>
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
        <translation>ハードディスクが故障している可能性があります。</translation>
    </message>
    <message>
        <source>Recording stopped due to storage full.</source>
        <translation>ストレージの空き容量がないため、録画を停止しました。</translation>
    </message>
    <message>
        <source>Failed to write recording data on the disk.</source>
        <translation>録画データをディスクに書き込めませんでした。</translation>
    </message>
    <message>
        <source>Show all relevant events after closing this dialog.</source>
        <translation>このダイアログを閉じた後、関連するすべてのイベントを表示する</translation>
    </message>
</context>
<context>
    <name>MainWin</name>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>インターレース解除</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>アスペクト比を保持</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>元のサイズを保持</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Select stream</source>
        <translation>ストリームの選択</translation>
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
        <translation>ユーザー名に使用できるのは &apos;a-z&apos;、&apos;A-Z&apos;、&apos;0-9&apos;、アンダースコア (_)、ハイフン (-)、ピリオド (.)、スペース ( )、アットマーク (@) のみです。</translation>
    </message>
    <message>
        <source>Connection failed. Please try again.</source>
        <translation>接続に失敗しました。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Invalid user name or password. Please try again.</source>
        <translation>ユーザー名またはパスワードが正しくありません。もう一度お試しください。</translation>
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
        <translation>録画ファイルが見つかりませんでした。</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>アスペクト比を保持</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>インターレース解除</translation>
    </message>
    <message>
        <source>Keep original size</source>
        <translation>元のサイズを保持</translation>
    </message>
</context>
<context>
    <name>QAboutDialog</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialog</name>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>Failed to convert the file into AVI format.</source>
        <translation>ファイルをAVI形式に変換できませんでした。</translation>
    </message>
    <message>
        <source>The export stopped at %1.</source>
        <translation>エクスポートは %1 で停止しました。</translation>
    </message>
    <message>
        <source>The export has reached its size limit. The range was exported up to %1.</source>
        <translation>エクスポートはサイズ上限に達しました。%1 までの範囲がエクスポートされました。</translation>
    </message>
</context>
<context>
    <name>QConvertToAviFileDialogClass</name>
    <message>
        <source>Camera:</source>
        <translation>カメラ:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>終了:</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>ファイル名:</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>保存先...</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Export to</source>
        <translation>AVIファイルに変換</translation>
    </message>
</context>
<context>
    <name>QEventNotificationDialogClass</name>
    <message>
        <source>Alert sound</source>
        <translation>警告音</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべてクリア</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>The system event logs are shown in this dialog. Click &quot;Clear All&quot; to delete all logs.</source>
        <translation>このダイアログにはシステムのイベントログが表示されます。すべてのログを削除するには「すべてクリア」をクリックしてください。</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>イベント通知</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>ログ</translation>
    </message>
</context>
<context>
    <name>QMonitorHPanelClass</name>
    <message>
        <source>Monitor</source>
        <translation>ライブ</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>System configuration</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>Hide Control Panel</source>
        <translation>コントロールパネルを隠す</translation>
    </message>
    <message>
        <source>Show Control Panel</source>
        <translation>コントロールパネルを表示</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全画面表示</translation>
    </message>
    <message>
        <source>Single Channel</source>
        <translation>1画面</translation>
    </message>
    <message>
        <source>4 Channels</source>
        <translation>4分割</translation>
    </message>
    <message>
        <source>6 Channels</source>
        <translation>6分割</translation>
    </message>
    <message>
        <source>8 Channels</source>
        <translation>8分割</translation>
    </message>
    <message>
        <source>9 Channels</source>
        <translation>9分割</translation>
    </message>
    <message>
        <source>10 Channels</source>
        <translation>10分割</translation>
    </message>
    <message>
        <source>12 Channels</source>
        <translation>12分割</translation>
    </message>
    <message>
        <source>16 Channels</source>
        <translation>16分割</translation>
    </message>
    <message>
        <source>Other channel combination</source>
        <translation>その他の画面分割</translation>
    </message>
    <message>
        <source>Sequential Mode</source>
        <translation>シーケンス表示</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>シーケンス表示の設定</translation>
    </message>
    <message>
        <source>Convert to AVI file...</source>
        <translation>AVIファイルに変換...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Event Notification</source>
        <translation>イベント通知</translation>
    </message>
    <message>
        <source>CPU</source>
        <translation>CPU</translation>
    </message>
    <message>
        <source>Multi Displays</source>
        <translation>マルチディスプレイ</translation>
    </message>
    <message>
        <source>Monitor options</source>
        <translation>表示オプション</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>QMonitorPanelClass</name>
    <message>
        <source>Enable manual recording</source>
        <translation>手動録画を開始</translation>
    </message>
    <message>
        <source>Disable manual recording</source>
        <translation>手動録画を停止</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Enable microphone</source>
        <translation>マイクをオン</translation>
    </message>
    <message>
        <source>Disable microphone</source>
        <translation>マイクをオフ</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>スナップショット</translation>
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
        <translation>ホーム</translation>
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
        <translation>フォーカス（近）</translation>
    </message>
    <message>
        <source>Focus far</source>
        <translation>フォーカス（遠）</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>デジタルズームを有効にする</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Preset 1</source>
        <translation>プリセット 1</translation>
    </message>
    <message>
        <source>Preset 2</source>
        <translation>プリセット 2</translation>
    </message>
    <message>
        <source>Preset 3</source>
        <translation>プリセット 3</translation>
    </message>
    <message>
        <source>Preset 4</source>
        <translation>プリセット 4</translation>
    </message>
    <message>
        <source>Preset 5</source>
        <translation>プリセット 5</translation>
    </message>
    <message>
        <source>Preset 6</source>
        <translation>プリセット 6</translation>
    </message>
    <message>
        <source>Preset 7</source>
        <translation>プリセット 7</translation>
    </message>
    <message>
        <source>Preset 8</source>
        <translation>プリセット 8</translation>
    </message>
    <message>
        <source>Preset 9</source>
        <translation>プリセット 9</translation>
    </message>
    <message>
        <source>Preset 10</source>
        <translation>プリセット 10</translation>
    </message>
</context>
<context>
    <name>QMonitorSettingsDialog</name>
    <message>
        <source>The display order has been reset.</source>
        <translation>表示順序をリセットしました。</translation>
    </message>
    <message>
        <source>The options could not be saved.</source>
        <translation>オプションを保存できませんでした。</translation>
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
        <translation>イベント通知</translation>
    </message>
    <message>
        <source>Enable alert for all surveillance events</source>
        <translation>すべての監視イベントを通知する</translation>
    </message>
    <message>
        <source>Enable alert for disk error and warning</source>
        <translation>ディスクのエラーと警告を通知する</translation>
    </message>
    <message>
        <source>Display Order</source>
        <translation>表示順序</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset the display order of the monitoring channels.</source>
        <translation>ライブ表示のチャンネルの表示順序をリセットします。</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>映像</translation>
    </message>
    <message>
        <source>Video Windows</source>
        <translation>映像ウィンドウ</translation>
    </message>
    <message>
        <source>Highlight video window when an event is triggered</source>
        <translation>イベント発生時に映像ウィンドウを強調表示する</translation>
    </message>
    <message>
        <source>Display unauthorized channels</source>
        <translation>権限のないチャンネルを表示する</translation>
    </message>
    <message>
        <source>Display unconfigured channels</source>
        <translation>未設定のチャンネルを表示する</translation>
    </message>
    <message>
        <source>Performance Guard</source>
        <translation>パフォーマンス保護</translation>
    </message>
    <message>
        <source>Enable digital zoom for only one channel</source>
        <translation>デジタルズームを1チャンネルのみに制限する</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>MonitorSettings</source>
        <translation>表示設定</translation>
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
        <translation>キャンセル</translation>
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
        <translation>キャンセル</translation>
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
        <translation>%1. 権限なし</translation>
    </message>
    <message>
        <source>Camera %1</source>
        <translation>カメラ %1</translation>
    </message>
    <message>
        <source>The operating time of HDD %1 has reached the suggested upper limit of %2 hours. You are recommended to replace the hard drive as soon as possible.</source>
        <translation>HDD %1 の稼働時間が推奨上限の %2 時間に達しました。できるだけ早くハードディスクを交換してください。</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Playback speed</source>
        <translation>再生速度</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>開始:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>終了:</translation>
    </message>
</context>
<context>
    <name>QPlaybackHPanelClass</name>
    <message>
        <source>Play</source>
        <translation>再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前の録画</translation>
    </message>
    <message>
        <source>Reverse play</source>
        <translation>逆再生</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次の録画</translation>
    </message>
    <message>
        <source>Enable digital zoom</source>
        <translation>デジタルズームを有効にする</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>ズームアウト</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>ズームイン</translation>
    </message>
    <message>
        <source>Mute off</source>
        <translation>ミュート解除</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Take a snapshot</source>
        <translation>スナップショット</translation>
    </message>
</context>
<context>
    <name>QPlaybackPanelClass</name>
    <message>
        <source>Search Recordings by Time</source>
        <translation>時間で録画を検索</translation>
    </message>
</context>
<context>
    <name>QProgressBox</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Sequential Interval:</source>
        <translation>切替間隔:</translation>
    </message>
    <message>
        <source>second(s).</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Sequential Mode Setting</source>
        <translation>シーケンス表示の設定</translation>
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
        <translation>権限なし</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>切断</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message>
        <source>The video size is not supported</source>
        <translation>この映像サイズには対応していません</translation>
    </message>
    <message>
        <source>The video format is not supported</source>
        <translation>この映像形式には対応していません</translation>
    </message>
</context>
<context>
    <name>cameraTree</name>
    <message>
        <source>Camera Name</source>
        <translation>カメラ名</translation>
    </message>
    <message>
        <source>All cameras</source>
        <translation>すべてのカメラ</translation>
    </message>
</context>
</TS>
