<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AboutApp</name>
    <message>
        <source>About </source>
        <translation>バージョン情報 </translation>
    </message>
    <message>
        <source>Quendaric</source>
        <translation>Quendaric</translation>
    </message>
    <message>
        <source>App Version</source>
        <translation>アプリのバージョン</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>機械は未接続</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアのバージョン</translation>
    </message>
    <message>
        <source>Total Marking Count</source>
        <translation>総刻印数</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Machine Connected</source>
        <translation>機械は接続済み</translation>
    </message>
    <message>
        <source>Firmware Version# =%1</source>
        <translation>ファームウェアのバージョン# =%1</translation>
    </message>
    <message>
        <source>Total Marking Count = %1</source>
        <translation>総刻印数 = %1</translation>
    </message>
</context>
<context>
    <name>DesignResender</name>
    <message>
        <source>The design could not be sent to the machine.</source>
        <translation>デザインを機械に送信できませんでした。</translation>
    </message>
</context>
<context>
    <name>LogoImport</name>
    <message>
        <source>The logo file does not exist.</source>
        <translation>ロゴファイルがありません。</translation>
    </message>
    <message>
        <source>The logo file cannot be opened or read.</source>
        <translation>ロゴファイルを開くことも読むこともできません。</translation>
    </message>
    <message>
        <source>The logo file is not a drawing that can be read.</source>
        <translation>ロゴファイルは読み取れる図面ではありません。</translation>
    </message>
    <message>
        <source>The logo file draws nothing.</source>
        <translation>ロゴファイルには何も描かれていません。</translation>
    </message>
    <message>
        <source>The drawing is too large for a logo.</source>
        <translation>図面がロゴには大きすぎます。</translation>
    </message>
    <message>
        <source>The logo is not a plain file (a folder, a device or a pipe).</source>
        <translation>ロゴは通常のファイルではありません (フォルダー、デバイス、またはパイプです)。</translation>
    </message>
    <message>
        <source>The logo file is empty.</source>
        <translation>ロゴファイルが空です。</translation>
    </message>
    <message>
        <source>The logo file is larger than %1 MB.</source>
        <translation>ロゴファイルが %1 MB を超えています。</translation>
    </message>
    <message>
        <source>The logo file is a binary DXF; only DXF text is read.</source>
        <translation>ロゴファイルはバイナリ DXF です。テキストの DXF のみ読み込めます。</translation>
    </message>
    <message>
        <source>The logo file holds NUL bytes: it is not DXF text.</source>
        <translation>ロゴファイルに NUL バイトが含まれています。テキストの DXF ではありません。</translation>
    </message>
    <message>
        <source>The logo file has a line longer than a DXF line may be.</source>
        <translation>ロゴファイルに DXF の行として許される長さを超える行があります。</translation>
    </message>
</context>
<context>
    <name>PLTFileList</name>
    <message>
        <source>Select File</source>
        <translation>ファイルの選択</translation>
    </message>
    <message>
        <source>Select Design from List</source>
        <translation>一覧からデザインを選択</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Open PLT File</source>
        <translation>PLT ファイルを開く</translation>
    </message>
    <message>
        <source>Open PRN File</source>
        <translation>PRN ファイルを開く</translation>
    </message>
    <message>
        <source>Vector Files (*.plt *.dxf *.PLT *.DXF)</source>
        <translation>ベクターファイル (*.plt *.dxf *.PLT *.DXF)</translation>
    </message>
    <message>
        <source>Print Files (*.prn *.PRN)</source>
        <translation>印刷ファイル (*.prn *.PRN)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PLT or DXF file, so it was not added.</source>
        <translation>「%1」は PLT でも DXF でもないため、追加されませんでした。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a PRN file, so it was not added.</source>
        <translation>「%1」は PRN ファイルではないため、追加されませんでした。</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; is already in the list. Nothing was copied; rename the file to add it, or pick the listed one.</source>
        <translation>「%1」という名前のファイルはすでに一覧にあります。何もコピーしませんでした。追加するにはファイル名を変えるか、一覧のファイルを選んでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be copied into %2: %3</source>
        <translation>「%1」を %2 にコピーできませんでした: %3</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>転送中に機械との接続が切れました。</translation>
    </message>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>機械とのシリアル接続が切れました: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>コマンドをシリアルポートに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>転送中に機械が応答しなくなりました。</translation>
    </message>
    <message>
        <source>Sending Design to Machine</source>
        <translation>デザインを機械に送信中</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>デザインの一部を機械に送信できませんでした。</translation>
    </message>
    <message>
        <source>The machine&apos;s settings arrived incomplete (%1 bytes) and were not applied.</source>
        <translation>機械の設定が不完全なまま届いたため (%1 バイト)、適用されませんでした。</translation>
    </message>
    <message>
        <source>Getting Design in Progress.</source>
        <translation>デザインを取得中。</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>機械がデザイン要求の繰り返しを求め続けたため、中止しました。</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>最後の部分を送信する前に機械がデザインを確認しました。</translation>
    </message>
    <message>
        <source>Getting Log in Progress.</source>
        <translation>ログを取得中。</translation>
    </message>
    <message>
        <source>The Wi-Fi module could not be reached.</source>
        <translation>Wi-Fi モジュールに接続できませんでした。</translation>
    </message>
    <message>
        <source>The request could not be sent to the Wi-Fi module.</source>
        <translation>要求を Wi-Fi モジュールに送信できませんでした。</translation>
    </message>
    <message>
        <source>The Wi-Fi module did not answer in time.</source>
        <translation>Wi-Fi モジュールが時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer is too long.</source>
        <translation>Wi-Fi モジュールの応答が長すぎます。</translation>
    </message>
    <message>
        <source>The Wi-Fi module&apos;s answer could not be read.</source>
        <translation>Wi-Fi モジュールの応答を読み取れませんでした。</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>機械がデザインの一部に時間内に応答しませんでした。</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>すべてはい(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>すべていいえ(&amp;O)</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>無視</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Restore Defaults</source>
        <translation>既定値に戻す</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>RuvarUrovUrorurud</name>
    <message>
        <source>toolBar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Draw Tool bar</source>
        <translation>描画ツールバー</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Draw</source>
        <translation>描画</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>機械</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Add Text Block</source>
        <translation>テキストブロックを追加</translation>
    </message>
    <message>
        <source>Design Functions</source>
        <translation>デザイン機能</translation>
    </message>
    <message>
        <source>Add Datamatrix Barcode</source>
        <translation>Datamatrix コードを追加</translation>
    </message>
    <message>
        <source>About Quendaric</source>
        <translation>Quendaric について</translation>
    </message>
    <message>
        <source>Erase Block</source>
        <translation>ブロックを削除</translation>
    </message>
    <message>
        <source>Simulate Design</source>
        <translation>デザインをシミュレーション</translation>
    </message>
    <message>
        <source>Add QR Barcode</source>
        <translation>QR コードを追加</translation>
    </message>
    <message>
        <source>Mark Design</source>
        <translation>デザインを刻印</translation>
    </message>
    <message>
        <source>Jogging</source>
        <translation>ジョグ</translation>
    </message>
    <message>
        <source>Connect Device</source>
        <translation>デバイスに接続</translation>
    </message>
    <message>
        <source>ScanWifi</source>
        <translation>Wi-Fi を検索</translation>
    </message>
    <message>
        <source>Insert Barcode Printer Block</source>
        <translation>ラベルプリンターブロックを挿入</translation>
    </message>
    <message>
        <source>Design canvas</source>
        <translation>デザインキャンバス</translation>
    </message>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>スタートスイッチブロックをデザインに追加しました。</translation>
    </message>
</context>
<context>
    <name>TypedDesignName</name>
    <message>
        <source>&quot;Untitled&quot; is the name of new designs. Please choose another name.</source>
        <translation>「Untitled」は新しいデザインの名前です。別の名前を選んでください。</translation>
    </message>
    <message>
        <source>A design name cannot hold / \ : * ? &quot; &lt; &gt; | or control characters, start with a dot, or be a device name such as CON or COM1.</source>
        <translation>デザイン名には / \ : * ? &quot; &lt; &gt; | や制御文字を含めることはできず、ドットで始めることも、CON や COM1 などのデバイス名にすることもできません。</translation>
    </message>
</context>
<context>
    <name>addhpglcmd</name>
    <message>
        <source>The logo %1 was not added: only PLT and DXF files can be used.</source>
        <translation>ロゴ %1 は追加されませんでした: 使用できるのは PLT と DXF ファイルだけです。</translation>
    </message>
    <message>
        <source>The logo %1 was not added. %2</source>
        <translation>ロゴ %1 は追加されませんでした。%2</translation>
    </message>
</context>
<context>
    <name>changehpglcmd</name>
    <message>
        <source>Only PLT and DXF files can be used.</source>
        <translation>使用できるのは PLT と DXF ファイルだけです。</translation>
    </message>
</context>
<context>
    <name>commonviewfunc</name>
    <message>
        <source>its text has %1 characters that need glyphs; the machine takes at most 255.</source>
        <translation>テキストにグリフが必要な文字が %1 個あります。機械が受け付けるのは最大 255 個です。</translation>
    </message>
    <message>
        <source>its glyphs are too large for the machine.</source>
        <translation>グリフが機械には大きすぎます。</translation>
    </message>
    <message>
        <source>its font &quot;%1&quot; draws no character.</source>
        <translation>フォント「%1」はどの文字も描きません。</translation>
    </message>
    <message>
        <source>An outline has a point that is not a number.</source>
        <translation>輪郭に数値でない点があります。</translation>
    </message>
    <message>
        <source>An outline point (%1, %2) lies beyond the %3 units the machine can take.</source>
        <translation>輪郭の点 (%1, %2) が、機械が受け付ける %3 単位を超えています。</translation>
    </message>
    <message>
        <source>A glyph has a point that is not a number.</source>
        <translation>グリフに数値でない点があります。</translation>
    </message>
    <message>
        <source>A glyph point (%1, %2) lies beyond the size the machine can take for a character.</source>
        <translation>グリフの点 (%1, %2) が、機械が 1 文字に受け付けるサイズを超えています。</translation>
    </message>
    <message>
        <source>Block %1: %2</source>
        <translation>ブロック %1: %2</translation>
    </message>
    <message>
        <source>There is no design to read into.</source>
        <translation>読み込み先のデザインがありません。</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its length.</source>
        <translation>機械からのデザインが短すぎて、長さを含んでいません。</translation>
    </message>
    <message>
        <source>The design from the machine says %1 bytes but %2 arrived.</source>
        <translation>機械からのデザインは %1 バイトとしていますが、%2 バイト届きました。</translation>
    </message>
    <message>
        <source>The design from the machine is too short to hold its header.</source>
        <translation>機械からのデザインが短すぎて、ヘッダーを含んでいません。</translation>
    </message>
    <message>
        <source>The design from the machine holds no blocks.</source>
        <translation>機械からのデザインにブロックがありません。</translation>
    </message>
    <message>
        <source>The design from the machine is too short for its %1 blocks.</source>
        <translation>機械からのデザインが %1 個のブロックには短すぎます。</translation>
    </message>
    <message>
        <source>The design from the machine has a block %1 that points outside it.</source>
        <translation>機械からのデザインのブロック %1 がデザインの外を指しています。</translation>
    </message>
    <message>
        <source>The design from the machine is damaged: block %1, %2.</source>
        <translation>機械からのデザインが壊れています: ブロック %1、%2。</translation>
    </message>
    <message>
        <source>Block %1: %2.</source>
        <translation>ブロック %1: %2。</translation>
    </message>
    <message>
        <source>There is no design to send.</source>
        <translation>送信するデザインがありません。</translation>
    </message>
    <message>
        <source>The start year %1 does not fit the machine&apos;s field (0 to 255).</source>
        <translation>開始年 %1 が機械のフィールド (0 から 255) に収まりません。</translation>
    </message>
    <message>
        <source>The design has no block the machine marks.</source>
        <translation>デザインに機械が刻印するブロックがありません。</translation>
    </message>
    <message>
        <source>The design has %1 blocks; the machine takes at most %2.</source>
        <translation>デザインには %1 個のブロックがあります。機械が受け付けるのは最大 %2 個です。</translation>
    </message>
    <message>
        <source>The design needs %1 bytes; the machine takes at most %2. Use fewer or simpler blocks.</source>
        <translation>デザインには %1 バイト必要ですが、機械が受け付けるのは最大 %2 バイトです。ブロックを減らすか、より単純にしてください。</translation>
    </message>
</context>
<context>
    <name>custombox</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <source>PushButton</source>
        <translation>ボタン</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Brivolte cannot start: %1</source>
        <translation>Brivolte を起動できません: %1</translation>
    </message>
</context>
<context>
    <name>mymainscene</name>
    <message>
        <source>COMMUNICATION ON</source>
        <translation>通信中</translation>
    </message>
    <message>
        <source>NO COMMUNICATION</source>
        <translation>通信なし</translation>
    </message>
</context>
<context>
    <name>mymainview</name>
    <message>
        <source>Select PLT File from the List</source>
        <translation>一覧から PLT ファイルを選択</translation>
    </message>
    <message>
        <source>The text block could not be copied.</source>
        <translation>テキストブロックをコピーできませんでした。</translation>
    </message>
    <message>
        <source>A design holds one barcode printer only: this design has one already.</source>
        <translation>デザインに置けるラベルプリンターは 1 つだけです。このデザインにはすでにあります。</translation>
    </message>
    <message>
        <source>The logo is unchanged: %1 cannot be used. %2</source>
        <translation>ロゴは変更されません: %1 は使用できません。%2</translation>
    </message>
</context>
<context>
    <name>progressbar</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
</context>
<context>
    <name>rapidhelpwindow</name>
    <message>
        <source>Quendaric Help</source>
        <translation>Quendaric ヘルプ</translation>
    </message>
    <message>
        <source>Show Video</source>
        <translation>動画を表示</translation>
    </message>
    <message>
        <source>Show the PDF Manual</source>
        <translation>PDF マニュアルを表示</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>rapidinputdialog</name>
    <message>
        <source>Quendaric Input Dialog</source>
        <translation>Quendaric 入力</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
