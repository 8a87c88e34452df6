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
    <name>CanvasHost</name>
    <message>
        <source>Start Switch Block added to the Design.</source>
        <translation>スタートスイッチブロックをデザインに追加しました。</translation>
    </message>
</context>
<context>
    <name>CounterReadBack</name>
    <message>
        <source>The machine&apos;s counters arrived incomplete (%1 bytes): they were not taken. The design %2 keeps the counters it had, and they are read from the machine again before it is sent, so that no serial number is marked twice.</source>
        <translation>マシンのカウンターが不完全な状態で届きました（%1 バイト）。取り込んでいません。デザイン %2 は元のカウンターを保持し、送信前にマシンから再度読み取ります。同じシリアル番号が二度マーキングされることはありません。</translation>
    </message>
    <message>
        <source>The machine&apos;s counters could not be read: it did not answer, or the link was lost. The design %1 stays on show, and its counters are read from the machine before it is sent again, so that no serial number is marked twice.</source>
        <translation>マシンのカウンターを読み取れませんでした：応答がないか、接続が切れました。デザイン %1 は表示されたままで、再送信の前にそのカウンターをマシンから読み取ります。同じシリアル番号が二度マーキングされることはありません。</translation>
    </message>
    <message>
        <source>The machine&apos;s counter of %1 stands at %2, behind this design&apos;s %3: the machine may hold another design. Press Yes to keep this design&apos;s counters, or No to take the machine&apos;s.</source>
        <translation>マシン内の %1 のカウンターは %2 で、このデザインの %3 より遅れています。マシンには別のデザインがある可能性があります。このデザインのカウンターを保持するには「はい」を、マシンのカウンターを使うには「いいえ」を押してください。</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>デザインは送信されませんでした: 機械は別のコマンドを処理中です。再度同期してください。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
</context>
<context>
    <name>DesignFileSession</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Design successfully saved</source>
        <translation>デザインを保存しました</translation>
    </message>
    <message>
        <source>The file name %1 cannot be used as a design name. The design is shown as &quot;%2&quot;; give it a name when you save it.</source>
        <translation>ファイル名 %1 はデザイン名として使用できません。デザインは「%2」として表示されます。保存するときに名前を付けてください。</translation>
    </message>
    <message>
        <source>The name stored inside the design file is not a usable design name. The design is shown and saved as &quot;%1&quot;, the name of its file.</source>
        <translation>デザインファイルに保存されている名前は使用できるデザイン名ではありません。デザインはファイル名の「%1」として表示・保存されます。</translation>
    </message>
    <message>
        <source>The name stored inside the design file, &quot;%1&quot;, differs from the file&apos;s name. The design is shown and saved as &quot;%2&quot;, the name of its file.</source>
        <translation>デザインファイルに保存されている名前「%1」はファイル名と異なります。デザインはファイル名の「%2」として表示・保存されます。</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design %1. 
The current design stays open.</source>
        <translation>デザイン %1 を開く際に問題が発生しました。
現在のデザインは開いたままです。</translation>
    </message>
    <message>
        <source>The design was opened, but:
%1</source>
        <translation>デザインを開きましたが、次の問題があります:
%1</translation>
    </message>
    <message>
        <source>The Current Design needs to be Synced. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>現在のデザインを同期する必要があります。「はい」を押すと変更を破棄して機械を切断し、「いいえ」を押すとデザインを機械と同期してから切断します。</translation>
    </message>
    <message>
        <source>The Current Design needs to be Saved. Press Yes to Discard the changes and disconnect the machine or Press No to Sync the design with machine and then again disconnect.</source>
        <translation>現在のデザインを保存する必要があります。「はい」を押すと変更を破棄して機械を切断し、「いいえ」を押すとデザインを機械と同期してから切断します。</translation>
    </message>
    <message>
        <source>Confirm Application Close</source>
        <translation>アプリケーションの終了の確認</translation>
    </message>
    <message>
        <source>Warnings in all: %1</source>
        <translation>警告の合計: %1</translation>
    </message>
</context>
<context>
    <name>DesignFiles</name>
    <message>
        <source>There is no design.</source>
        <translation>デザインがありません。</translation>
    </message>
    <message>
        <source>The design name is not a usable file name.</source>
        <translation>デザイン名はファイル名として使えません。</translation>
    </message>
    <message>
        <source>The design is too large to be opened again.</source>
        <translation>デザインが大きすぎて、再び開くことができません。</translation>
    </message>
    <message>
        <source>The file is no design file the program can read.</source>
        <translation>このファイルは、プログラムが読み込めるデザインファイルではありません。</translation>
    </message>
    <message>
        <source>Design could not be saved:
%1
%2</source>
        <translation>デザインを保存できませんでした:
%1
%2</translation>
    </message>
</context>
<context>
    <name>DesignOpening</name>
    <message>
        <source>Opening the design %1...</source>
        <translation>デザイン %1 を開いています...</translation>
    </message>
    <message>
        <source>Opening a design</source>
        <translation>デザインを開く</translation>
    </message>
    <message>
        <source>Reading the design %1...</source>
        <translation>デザイン %1 を読み込んでいます...</translation>
    </message>
</context>
<context>
    <name>DesignReadBack</name>
    <message>
        <source>The design from the machine could not be read: %1</source>
        <translation>機械のデザインを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The machine&apos;s design is named &quot;%1&quot;, which is not a plain file name. Nothing was read or written.</source>
        <translation>機械のデザイン名「%1」は単純なファイル名ではありません。何も読み書きしませんでした。</translation>
    </message>
    <message>
        <source>The design %1 from the machine is shown unsaved: a design of that name is already on this computer and was kept as it is.</source>
        <translation>機械のデザイン %1 は未保存として表示されています: 同じ名前のデザインがこのコンピューターにすでにあり、そのまま残しました。</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped.</source>
        <translation>一部のブロックに問題がありました。問題のあるブロックはスキップされました。</translation>
    </message>
    <message>
        <source>Some Blocks had problems. The problematic blocks are skipped. Switch OFF the machine. Wait till the app disconnects from machine. Then restart the machine. When WIFI is connected, then Re-Connect the machine. Do not shut down the APP during this process.</source>
        <translation>一部のブロックに問題がありました。問題のあるブロックはスキップされました。機械の電源を切ってください。アプリが機械から切断されるまで待ってください。その後、機械を再起動してください。WIFI が接続されたら、機械を再接続してください。この処理中はアプリを終了しないでください。</translation>
    </message>
    <message>
        <source>The machine names its design &quot;%1&quot;, which is not a plain file name. Nothing was opened.</source>
        <translation>機械のデザイン名「%1」は単純なファイル名ではありません。何も開きませんでした。</translation>
    </message>
    <message>
        <source>Some Problem in opening the Design. 
Opened a New Design Instead.</source>
        <translation>デザインを開く際に問題が発生しました。
代わりに新しいデザインを開きました。</translation>
    </message>
    <message>
        <source>The design %1 does not exist in this device, opened a new design instead.</source>
        <translation>デザイン %1 はこのデバイスにないため、代わりに新しいデザインを開きました。</translation>
    </message>
    <message>
        <source>The marking log could not be written to %1: %2</source>
        <translation>マーキングログを %1 に書き込めませんでした: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>These blocks lie outside the marking window:
%1</source>
        <translation>次のブロックは刻印ウィンドウの外にあります:
%1</translation>
    </message>
    <message>
        <source>The design was not read from the machine: the machine is busy with another command. Please try again.</source>
        <translation>機械からデザインを読み込みませんでした。機械は別のコマンドを処理中です。もう一度お試しください。</translation>
    </message>
    <message>
        <source>The machine did not name its design: it did not answer. The design on show stays as it is.</source>
        <translation>機械はデザインの名前を知らせませんでした。応答がありませんでした。表示中のデザインはそのままです。</translation>
    </message>
</context>
<context>
    <name>DesignReplacer</name>
    <message>
        <source>The current design has changes that are not saved. Do you want to save them?</source>
        <translation>現在のデザインには保存されていない変更があります。保存しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Save New Design As...</source>
        <translation>新しいデザインに名前を付けて保存...</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>同じ名前のデザインがすでにあります。
 デザインを上書きしますか?</translation>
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
    <name>DesignStreamReader</name>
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
</context>
<context>
    <name>DesignStreamWriter</name>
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
    <name>DesignTransfer</name>
    <message>
        <source>Sending Design to Machine</source>
        <translation>デザインを機械に送信中</translation>
    </message>
    <message>
        <source>A piece of the design could not be sent to the machine.</source>
        <translation>デザインの一部を機械に送信できませんでした。</translation>
    </message>
    <message>
        <source>The machine confirmed the design before its last piece was sent.</source>
        <translation>最後の部分を送信する前に機械がデザインを確認しました。</translation>
    </message>
    <message>
        <source>The machine kept asking to repeat the design request; given up.</source>
        <translation>機械がデザイン要求の繰り返しを求め続けたため、中止しました。</translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Design Functions</source>
        <translation>デザイン機能</translation>
    </message>
    <message>
        <source>Manage Designs</source>
        <translation>デザインの管理</translation>
    </message>
    <message>
        <source>New 
Design</source>
        <translation>新規
デザイン</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>複数</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Previous design</source>
        <translation>前のデザイン</translation>
    </message>
    <message>
        <source>Next design</source>
        <translation>次のデザイン</translation>
    </message>
    <message>
        <source>Open &amp;&amp; Sync</source>
        <translation>開く &amp;&amp; 同期</translation>
    </message>
    <message>
        <source>There are no blocks in the design. Cannot open the design.</source>
        <translation>デザインにブロックがありません。デザインを開けません。</translation>
    </message>
    <message>
        <source>Some Blocks are going out of marking window. Please open the design in Offline mode and correct the design.</source>
        <translation>一部のブロックが刻印ウィンドウからはみ出しています。オフラインモードでデザインを開いて修正してください。</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>デザインに不明な問題があります。オフラインモードでデザインを開いてエラーを確認してください。</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected designs? 
 The Designs will be permanently deleted.</source>
        <translation>選択したデザインを本当に削除しますか?
 デザインは完全に削除されます。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>These designs could not be deleted:
%1</source>
        <translation>次のデザインを削除できませんでした:
%1</translation>
    </message>
    <message>
        <source>Design with same name already exists. 
 Do you want to over write the design?</source>
        <translation>同じ名前のデザインがすでにあります。
 デザインを上書きしますか?</translation>
    </message>
    <message>
        <source>Save Design As...</source>
        <translation>デザインに名前を付けて保存...</translation>
    </message>
    <message>
        <source>The design %1 could not be read.</source>
        <translation>デザイン %1 を読み込めませんでした。</translation>
    </message>
    <message>
        <source>The design was not duplicated:
%1</source>
        <translation>デザインは複製されませんでした:
%1</translation>
    </message>
    <message>
        <source>Give new name for this design.</source>
        <translation>このデザインの新しい名前を入力してください。</translation>
    </message>
    <message>
        <source>The design was not renamed and keeps its file:
%1</source>
        <translation>デザインの名前は変更されず、元のファイルのままです:
%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>単一</translation>
    </message>
    <message>
        <source>too large to preview</source>
        <translation>大きすぎてプレビューできません</translation>
    </message>
    <message>
        <source>The design cannot be sent to the machine.
%1
Please open the design in Offline mode and correct it.</source>
        <translation>デザインを機械に送信できません。
%1
オフラインモードでデザインを開いて修正してください。</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>reading the design...</source>
        <translation>デザインを読み込んでいます...</translation>
    </message>
    <message>
        <source>Duplicating the design %1...</source>
        <translation>デザイン %1 を複製しています...</translation>
    </message>
    <message>
        <source>Renaming the design %1...</source>
        <translation>デザイン %1 の名前を変更しています...</translation>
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
    <message>
        <source>The drawing is in a layout, not in model space.</source>
        <translation>図面はモデル空間ではなくレイアウトにあります。</translation>
    </message>
    <message>
        <source>The logo file holds encoded polylines (PE) that cannot be read.</source>
        <translation>ロゴファイルに読み取れない符号化ポリライン (PE) が含まれています。</translation>
    </message>
</context>
<context>
    <name>MachineConnector</name>
    <message>
        <source>Serial port %1 skipped: %2</source>
        <translation>シリアルポート %1 をスキップしました: %2</translation>
    </message>
</context>
<context>
    <name>MachineLink</name>
    <message>
        <source>The serial link to the machine was lost: %1</source>
        <translation>機械とのシリアル接続が切れました: %1</translation>
    </message>
    <message>
        <source>A command could not be written to the serial port.</source>
        <translation>コマンドをシリアルポートに書き込めませんでした。</translation>
    </message>
    <message>
        <source>The machine did not answer within %1 s; the link to it is closed.</source>
        <translation>機械が %1 秒以内に応答しませんでした。機械との接続を閉じました。</translation>
    </message>
    <message>
        <source>The machine stopped taking the bytes sent to it for %1 s; the link to it is closed.</source>
        <translation>機械が %1 秒間、送信したバイトを受け取りませんでした。機械との接続を閉じました。</translation>
    </message>
</context>
<context>
    <name>MachineSession</name>
    <message>
        <source>The Current Design needs to be Synced. Do you want to Sync it?</source>
        <translation>現在のデザインを同期する必要があります。同期しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Unable to connect to the machine.</source>
        <translation>機械に接続できません。</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>機械の設定の送信中に問題が発生しました。</translation>
    </message>
    <message>
        <source>This Device is not the regular device for communication with the marking machine. You cannot save any changes from this device to the machine.</source>
        <translation>このデバイスは、刻印機との通信に通常使うデバイスではありません。このデバイスから機械に変更を保存することはできません。</translation>
    </message>
    <message>
        <source>A Fault has been detected on Y Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>Y 軸ドライバーで異常が検出されました。機械の使用を中止し、サービス技術者に相談してください。</translation>
    </message>
    <message>
        <source>A Fault has been detected on X Axis Driver. Stop using the machine and please consult service technician.</source>
        <translation>X 軸ドライバーで異常が検出されました。機械の使用を中止し、サービス技術者に相談してください。</translation>
    </message>
    <message>
        <source>Marking in Progress. Wait...</source>
        <translation>刻印中です。お待ちください...</translation>
    </message>
    <message>
        <source>The machine did not send its settings: it did not answer. This computer keeps the settings it had.</source>
        <translation>機械は設定を送信しませんでした。応答がありませんでした。このコンピューターは以前の設定を保持します。</translation>
    </message>
    <message>
        <source>The machine&apos;s settings could not be asked for: the machine is busy with another command. Please try again.</source>
        <translation>機械の設定を要求できませんでした。機械は別のコマンドを処理中です。もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>MarkingRun</name>
    <message>
        <source>the printer template could not be read</source>
        <translation>プリンターのテンプレートを読み込めませんでした</translation>
    </message>
    <message>
        <source>the filled job could not be kept in the Settings folder</source>
        <translation>埋め込み済みのジョブを設定フォルダーに保存できませんでした</translation>
    </message>
    <message>
        <source>the barcode-printer block has no template or no texts to fill in</source>
        <translation>バーコードプリンターブロックにテンプレートまたは埋め込むテキストがありません</translation>
    </message>
    <message>
        <source>the barcode-printer block names no printer</source>
        <translation>バーコードプリンターブロックにプリンターが指定されていません</translation>
    </message>
    <message>
        <source>the printer location is not a printer port</source>
        <translation>プリンターの場所がプリンターポートではありません</translation>
    </message>
    <message>
        <source>the template names no text block of the design</source>
        <translation>テンプレートがデザインのテキストブロックを指定していません</translation>
    </message>
    <message>
        <source>the printer did not take the whole job</source>
        <translation>プリンターがジョブ全体を受け取りませんでした</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>エラー %1</translation>
    </message>
    <message>
        <source>The barcode label was not printed: %1. Marking goes on.</source>
        <translation>バーコードラベルは印刷されませんでした: %1。刻印は続行します。</translation>
    </message>
    <message>
        <source>The machine has sent no word for %1 seconds while marking. It may have stopped. You can wait on, or stop waiting and disconnect: the counters of this design are then read back from the machine before it is sent again.</source>
        <translation>マーキング中にマシンから %1 秒間応答がありません。停止している可能性があります。待ち続けるか、待機をやめて切断できます。切断した場合、再送信の前にこのデザインのカウンターをマシンから読み戻します。</translation>
    </message>
    <message>
        <source>Wait</source>
        <translation>待つ</translation>
    </message>
    <message>
        <source>Stop waiting and disconnect</source>
        <translation>待機をやめて切断</translation>
    </message>
    <message>
        <source>The machine has sent no word for a while as it marks. Stop waiting, disconnect and close? The counters of the design are read back from the machine before it is sent again.</source>
        <translation>マーキング中のマシンからしばらく応答がありません。待機をやめ、切断して閉じますか？再送信の前にデザインのカウンターをマシンから読み戻します。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>You stopped waiting for the machine, and it was disconnected. Check the machine before marking again. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>マシンの待機をやめ、接続を切断しました。再度マーキングする前にマシンを確認してください。デザインの再送信前に %1 のカウンターをマシンから読み戻すため、同じシリアル番号が二度マーキングされることはありません。</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. The machine may have stepped its counters; they will be read before the next marking. Check the machine before marking again.</source>
        <translation>マーキングを停止しました：マーキング中にマシンから %1 秒間応答がありませんでした。マシンがカウンターを進めた可能性があります。カウンターは次のマーキングの前に読み取ります。再度マーキングする前にマシンを確認してください。</translation>
    </message>
    <message>
        <source>Marking stopped: the machine sent no word for %1 seconds while marking. Check the machine before marking again.</source>
        <translation>マーキングを停止しました：マーキング中にマシンから %1 秒間応答がありませんでした。再度マーキングする前にマシンを確認してください。</translation>
    </message>
    <message>
        <source>Marking stopped: the emergency stop of the machine was pressed. No counter was stepped.</source>
        <translation>刻印を停止しました: 機械の非常停止ボタンが押されました。カウンターは進めていません。</translation>
    </message>
    <message>
        <source>The marking run completed, but the link to the machine was lost before its counters were read back. The counters of %1 are read back from the machine before the design is sent again, so that no serial number is marked twice.</source>
        <translation>マーキングは完了しましたが、カウンターを読み戻す前にマシンとの接続が切れました。デザインの再送信前に %1 のカウンターをマシンから読み戻すため、同じシリアル番号が二度マーキングされることはありません。</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking. The machine may have stepped its counters; they will be read before the next marking.</source>
        <translation>マーキングを停止しました：マーキング中にマシンとの接続が失われました。マシンがカウンターを進めた可能性があります。カウンターは次のマーキングの前に読み取ります。</translation>
    </message>
    <message>
        <source>Marking stopped: the link to the machine was lost while marking.</source>
        <translation>マーキングを停止しました：マーキング中にマシンとの接続が失われました。</translation>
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
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
</context>
<context>
    <name>PortMasterAllPorts</name>
    <message>
        <source>The link to the machine was lost during a transfer.</source>
        <translation>転送中に機械との接続が切れました。</translation>
    </message>
    <message>
        <source>The machine stopped answering during a transfer.</source>
        <translation>転送中に機械が応答しなくなりました。</translation>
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
        <source>Getting Log in Progress.</source>
        <translation>ログを取得中。</translation>
    </message>
    <message>
        <source>The machine did not answer a piece of the design in time.</source>
        <translation>機械がデザインの一部に時間内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The machine reports a marking window of %1 x %2 mm, in which nothing can be marked (its settings may have been erased). Its settings were not taken: this computer keeps the marking window of %3 x %4 mm. Open Machine Properties to send a marking window to the machine.</source>
        <translation>マシンのマーキング範囲は %1 x %2 mm と報告されており、この範囲には何もマーキングできません（設定が消去された可能性があります）。その設定は取り込まれませんでした。このコンピューターは %3 x %4 mm のマーキング範囲を保持します。マシンのプロパティを開いて、マーキング範囲をマシンに送信してください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>it did not answer the firmware query</source>
        <translation>ファームウェアの問い合わせに応答しませんでした</translation>
    </message>
    <message>
        <source>it is busy or access was denied (%1); another program may have it open, or this user is not in the dialout group</source>
        <translation>使用中か、アクセスが拒否されました (%1)。別のプログラムが開いているか、このユーザーが dialout グループに属していない可能性があります</translation>
    </message>
    <message>
        <source>it is already open (%1)</source>
        <translation>すでに開かれています (%1)</translation>
    </message>
    <message>
        <source>there is no such device (%1)</source>
        <translation>そのようなデバイスはありません (%1)</translation>
    </message>
    <message>
        <source>it could not be opened (%1)</source>
        <translation>開けませんでした (%1)</translation>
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
</context>
<context>
    <name>SendCycle</name>
    <message>
        <source>The design was not sent: the machine is not connected.</source>
        <translation>デザインは送信されませんでした: 機械が接続されていません。</translation>
    </message>
    <message>
        <source>Current Design has a barcode block. The barcode block has a counter. A counter will not work in standalone working. You are required to keep this device continously connected to the machine and use marking command from screen for counter to work.</source>
        <translation>現在のデザインにはバーコードブロックがあります。このバーコードブロックにはカウンターがあります。カウンターはスタンドアロン動作では機能しません。カウンターを機能させるには、このデバイスを機械に常時接続したままにし、画面の刻印コマンドを使用する必要があります。</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. Some Blocks are going out of marking window. Please correct that and sync again.</source>
        <translation>デザインを機械と同期できませんでした。一部のブロックが刻印ウィンドウからはみ出しています。修正してから再度同期してください。</translation>
    </message>
    <message>
        <source>The new design could not be synced to the machine. Do you want to discard this new design and read the design from the machine?</source>
        <translation>新しいデザインを機械と同期できませんでした。この新しいデザインを破棄して、機械からデザインを読み込みますか?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine.</source>
        <translation>デザインを機械と同期できませんでした。</translation>
    </message>
    <message>
        <source>Design cound not be Synced with the machine. There is some unknown problem with the design.</source>
        <translation>デザインを機械と同期できませんでした。デザインに不明な問題があります。</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is marking.</source>
        <translation>デザインは送信されませんでした: 機械は刻印中です。</translation>
    </message>
    <message>
        <source>The design was not sent: the machine is busy with another command. Please sync again.</source>
        <translation>デザインは送信されませんでした: 機械は別のコマンドを処理中です。再度同期してください。</translation>
    </message>
    <message>
        <source>There is some unknown problem in the design. Please open the design in Offline mode and check for errors.</source>
        <translation>デザインに不明な問題があります。オフラインモードでデザインを開いてエラーを確認してください。</translation>
    </message>
</context>
<context>
    <name>SidePanelHost</name>
    <message>
        <source>Do you really want to delete the block?</source>
        <translation>このブロックを本当に削除しますか?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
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
    <name>WifiModuleChannel</name>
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
</context>
<context>
    <name>WifiModulePage</name>
    <message>
        <source>Give Wifi SSID</source>
        <translation>Wi-Fi SSID を入力</translation>
    </message>
    <message>
        <source>SSID not more than 32 characters</source>
        <translation>SSID は 32 文字以内</translation>
    </message>
    <message>
        <source>Give Wifi Password</source>
        <translation>Wi-Fi パスワードを入力</translation>
    </message>
    <message>
        <source>Password should be more than 8 characters</source>
        <translation>パスワードは 8 文字より長くしてください</translation>
    </message>
    <message>
        <source>Password not more than 32 characters</source>
        <translation>パスワードは 32 文字以内</translation>
    </message>
    <message>
        <source>Are you sure you want to save a new SSID and Password to the machine?</source>
        <translation>新しい SSID とパスワードを機械に保存してもよろしいですか?</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Wi-Fi をリセット</translation>
    </message>
    <message>
        <source>Are you sure you want to reset the SSID and Password to the factory default values?</source>
        <translation>SSID とパスワードを工場出荷時の値にリセットしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Are you sure you want to change the Wifi Channel of the machine?</source>
        <translation>機械の Wi-Fi チャンネルを変更してもよろしいですか?</translation>
    </message>
    <message>
        <source>Give new Main Port number of machine communication</source>
        <translation>機械通信の新しいメインポート番号を入力</translation>
    </message>
    <message>
        <source>Give new Internal Port number of machine communication</source>
        <translation>機械通信の新しい内部ポート番号を入力</translation>
    </message>
    <message>
        <source>Failed to transfer details.</source>
        <translation>詳細を転送できませんでした。</translation>
    </message>
    <message>
        <source>Transferred Successfully. Restart the machine to reflect changes</source>
        <translation>転送しました。変更を反映するには機械を再起動してください</translation>
    </message>
    <message>
        <source>The Wi-Fi module is still taking the last change.</source>
        <translation>Wi-Fi モジュールは前回の変更をまだ受け取っています。</translation>
    </message>
</context>
<context>
    <name>accessiblenaming</name>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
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
    <name>barcodeprinterDialog</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Select PRN File</source>
        <translation>PRN ファイルを選択</translation>
    </message>
    <message>
        <source>This is the PRN File selected</source>
        <translation>これは選択された PRN ファイルです</translation>
    </message>
    <message>
        <source>Printer Location Text:</source>
        <translation>プリンターの場所:</translation>
    </message>
    <message>
        <source>Give the location of the barcode printer</source>
        <translation>バーコードプリンターの場所を入力してください</translation>
    </message>
    <message>
        <source>LPT1</source>
        <translation>LPT1</translation>
    </message>
    <message>
        <source>Contents of the PRN File.</source>
        <translation>PRN ファイルの内容。</translation>
    </message>
    <message>
        <source>These are the contents of the PRN File. Select the matter to replace with block text</source>
        <translation>これは PRN ファイルの内容です。ブロックのテキストで置き換える内容を選択してください</translation>
    </message>
    <message>
        <source>Barcode Printer Replacement settings</source>
        <translation>バーコードプリンター置換設定</translation>
    </message>
    <message>
        <source>Template text</source>
        <translation>テンプレートのテキスト</translation>
    </message>
    <message>
        <source>Text block</source>
        <translation>テキストブロック</translation>
    </message>
    <message>
        <source>Add Entry</source>
        <translation>項目を追加</translation>
    </message>
    <message>
        <source>Add the selected matter from PRN File as an entry to settings.</source>
        <translation>PRN ファイルで選択した内容を設定の項目として追加します。</translation>
    </message>
    <message>
        <source>Remove Entry</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Remove the entry from the settings</source>
        <translation>設定から項目を削除します</translation>
    </message>
    <message>
        <source>Select PRN File from the List</source>
        <translation>一覧から PRN ファイルを選択</translation>
    </message>
    <message>
        <source>Select a piece of the PRN file&apos;s text first.</source>
        <translation>先に PRN ファイルのテキストの一部を選択してください。</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it holds &quot;:&quot; or &quot;;&quot;, which separate the entries in the settings. Select a piece without them.</source>
        <translation>このテキストは項目にできません: 設定で項目を区切る &quot;:&quot; または &quot;;&quot; が含まれています。これらを含まない部分を選択してください。</translation>
    </message>
    <message>
        <source>The text cannot be an entry: it spans more than one line. Select a piece within one line.</source>
        <translation>このテキストは項目にできません: 複数の行にまたがっています。1 行の中で選択してください。</translation>
    </message>
    <message>
        <source>The text cannot be an entry: that part of the PRN file is not UTF-8 text, so the text would never be found in it when printing.</source>
        <translation>このテキストは項目にできません: PRN ファイルのその部分は UTF-8 テキストではないため、印刷時にテキストが見つかることはありません。</translation>
    </message>
    <message>
        <source>PRN File</source>
        <translation>PRN ファイル</translation>
    </message>
    <message>
        <source>Template Texts and Blocks</source>
        <translation>テンプレートのテキストとブロック</translation>
    </message>
    <message>
        <source>Selected Template Text</source>
        <translation>選択したテンプレートのテキスト</translation>
    </message>
    <message>
        <source>The PRN file %1 cannot be read: %2</source>
        <translation>PRN ファイル %1 を読み込めません: %2</translation>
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
    <name>designeditor</name>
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
    <name>logoprop</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>ファイルを選択</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>角度:</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>X Co-ord.:</source>
        <translation>X 座標:</translation>
    </message>
    <message>
        <source>Y Co-ord.:</source>
        <translation>Y 座標:</translation>
    </message>
    <message>
        <source>Custom Size:</source>
        <translation>カスタムサイズ:</translation>
    </message>
    <message>
        <source>Aspect Ratio:</source>
        <translation>縦横比:</translation>
    </message>
    <message>
        <source>LOGO Height:</source>
        <translation>ロゴの高さ:</translation>
    </message>
    <message>
        <source>LOGO Width:</source>
        <translation>ロゴの幅:</translation>
    </message>
    <message>
        <source>Select PLT File from the List</source>
        <translation>一覧から PLT ファイルを選択</translation>
    </message>
</context>
<context>
    <name>machprop</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Machine Not Connected</source>
        <translation>機械は未接続</translation>
    </message>
    <message>
        <source>Marking Speed</source>
        <translation>刻印速度</translation>
    </message>
    <message>
        <source> / 10</source>
        <translation> / 10</translation>
    </message>
    <message>
        <source>Repeat every marking</source>
        <translation>刻印ごとに繰り返す</translation>
    </message>
    <message>
        <source> times</source>
        <translation> 回</translation>
    </message>
    <message>
        <source>Distance between dots</source>
        <translation>ドット間の距離</translation>
    </message>
    <message>
        <source>Read Design on conn.</source>
        <translation>接続時にデザインを読込</translation>
    </message>
    <message>
        <source>Units to be Inches</source>
        <translation>単位をインチにする</translation>
    </message>
    <message>
        <source>Use phone language</source>
        <translation>電話の言語を使用</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>言語を選択</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Hungarian</source>
        <translation>ハンガリー語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Czech</source>
        <translation>チェコ語</translation>
    </message>
    <message>
        <source>Polish</source>
        <translation>ポーランド語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Vietnamese</source>
        <translation>ベトナム語</translation>
    </message>
    <message>
        <source>Portuguese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Korean</source>
        <translation>韓国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Hindi</source>
        <translation>ヒンディー語</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>簡体字中国語</translation>
    </message>
    <message>
        <source>Traditional Chinese</source>
        <translation>繁体字中国語</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message>
        <source>Slovenian</source>
        <translation>スロベニア語</translation>
    </message>
    <message>
        <source>Javanese</source>
        <translation>ジャワ語</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>トルコ語</translation>
    </message>
    <message>
        <source>Lock Mobile with Machine</source>
        <translation>モバイルを機械にロック</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Show the Advanced Settings</source>
        <translation>詳細設定を表示</translation>
    </message>
    <message>
        <source>Set Default Values</source>
        <translation>既定値に設定</translation>
    </message>
    <message>
        <source>Comm.Type</source>
        <translation>通信方式</translation>
    </message>
    <message>
        <source>Wifi </source>
        <translation>Wi-Fi </translation>
    </message>
    <message>
        <source>USB Cable</source>
        <translation>USB ケーブル</translation>
    </message>
    <message>
        <source>Main Port No.</source>
        <translation>メインポート番号</translation>
    </message>
    <message>
        <source>Internal Port No.</source>
        <translation>内部ポート番号</translation>
    </message>
    <message>
        <source>Wifi Name or SSID</source>
        <translation>Wi-Fi 名または SSID</translation>
    </message>
    <message>
        <source>Wifi Password</source>
        <translation>Wi-Fi パスワード</translation>
    </message>
    <message>
        <source>Wifi Channel</source>
        <translation>Wi-Fi チャンネル</translation>
    </message>
    <message>
        <source>Change Wifi</source>
        <translation>Wi-Fi を変更</translation>
    </message>
    <message>
        <source>Save Wifi</source>
        <translation>Wi-Fi を保存</translation>
    </message>
    <message>
        <source>Change Main Port</source>
        <translation>メインポートを変更</translation>
    </message>
    <message>
        <source>Change Internal Port</source>
        <translation>内部ポートを変更</translation>
    </message>
    <message>
        <source>Change Wifi Channel</source>
        <translation>Wi-Fi チャンネルを変更</translation>
    </message>
    <message>
        <source>Stylus Delay</source>
        <translation>刻印ピンの遅延</translation>
    </message>
    <message>
        <source>Dotted Stylus Type</source>
        <translation>ドット刻印ピンの種類</translation>
    </message>
    <message>
        <source>Home before marking</source>
        <translation>刻印前に原点復帰</translation>
    </message>
    <message>
        <source>Home after marking</source>
        <translation>刻印後に原点復帰</translation>
    </message>
    <message>
        <source>Motors energised</source>
        <translation>モーター励磁</translation>
    </message>
    <message>
        <source>Screen Resolution</source>
        <translation>画面解像度</translation>
    </message>
    <message>
        <source>Edit the locked properties</source>
        <translation>ロックされたプロパティを編集</translation>
    </message>
    <message>
        <source>Password to Unlock</source>
        <translation>ロック解除のパスワード</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>X Axis Max.</source>
        <translation>X 軸最大</translation>
    </message>
    <message>
        <source>Y Axis Max.</source>
        <translation>Y 軸最大</translation>
    </message>
    <message>
        <source>X Steps/rev.</source>
        <translation>X ステップ/回転</translation>
    </message>
    <message>
        <source>Y Steps/rev.</source>
        <translation>Y ステップ/回転</translation>
    </message>
    <message>
        <source>X Red. Ratio</source>
        <translation>X 減速比</translation>
    </message>
    <message>
        <source>Y Red. Ratio</source>
        <translation>Y 減速比</translation>
    </message>
    <message>
        <source>X Dist./rev.</source>
        <translation>X 距離/回転</translation>
    </message>
    <message>
        <source>Y Dist./rev.</source>
        <translation>Y 距離/回転</translation>
    </message>
    <message>
        <source>Reset the machine settings
 to values set in factory</source>
        <translation>機械の設定を
 工場出荷時の値にリセット</translation>
    </message>
    <message>
        <source>Marking Text</source>
        <translation>刻印テキスト</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>フォントを選択</translation>
    </message>
    <message>
        <source>Barcode / Font Height</source>
        <translation>バーコード / フォントの高さ</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>文字間隔</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>幅の倍率</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>円の直径</translation>
    </message>
    <message>
        <source>Machine is Online</source>
        <translation>機械はオンライン</translation>
    </message>
    <message>
        <source>Machine is Offline</source>
        <translation>機械はオフライン</translation>
    </message>
    <message>
        <source>Reset Wifi</source>
        <translation>Wi-Fi をリセット</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>フォントの高さ</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> インチ</translation>
    </message>
    <message>
        <source>%1 could not be written. The change holds until the program ends, but it is not saved.</source>
        <translation>%1 に書き込めませんでした。変更はプログラムの終了まで有効ですが、保存されていません。</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Please Restart the application for changes to happen.</source>
        <translation>変更を反映するにはアプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>Give the Password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot open the Advanced Mode.</source>
        <translation>パスワードが正しくありません。詳細モードを開けません。</translation>
    </message>
    <message>
        <source>Give New Password</source>
        <translation>新しいパスワードを入力</translation>
    </message>
    <message>
        <source>Empty String</source>
        <translation>空の文字列</translation>
    </message>
    <message>
        <source>Confirm New Password</source>
        <translation>新しいパスワードの確認</translation>
    </message>
    <message>
        <source>Passwords Do Not Match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>Password Successfully Set</source>
        <translation>パスワードを設定しました</translation>
    </message>
    <message>
        <source>Incorrect Password. Cannot edit the Advance Properties.</source>
        <translation>パスワードが正しくありません。詳細プロパティを編集できません。</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed with the locking of this Mobile with the marking machine?</source>
        <translation>このモバイルを刻印機にロックしてもよろしいですか?</translation>
    </message>
    <message>
        <source>Enter new Password for Unlocking the Device</source>
        <translation>デバイスのロック解除用の新しいパスワードを入力</translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>パスワードを空にすることはできません。</translation>
    </message>
    <message>
        <source>The password must not be longer than %1 characters.</source>
        <translation>パスワードは %1 文字以内にしてください。</translation>
    </message>
    <message>
        <source>The password may only hold Latin letters, digits and signs.</source>
        <translation>パスワードに使えるのはラテン文字、数字、記号だけです。</translation>
    </message>
    <message>
        <source>Confirm the Password again</source>
        <translation>パスワードをもう一度入力してください</translation>
    </message>
    <message>
        <source>The Passwords dont match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <source>There is some problem in getting the Unique ID of this mobile. Please Update the Application or Contact the Manufacturer.</source>
        <translation>このモバイルの固有 ID の取得中に問題が発生しました。アプリケーションを更新するか、製造元にお問い合わせください。</translation>
    </message>
    <message>
        <source>This Device and the Machine are now locked to each other.</source>
        <translation>このデバイスと機械は互いにロックされました。</translation>
    </message>
    <message>
        <source>Enter the Password for Unlocking the Device</source>
        <translation>デバイスのロック解除用のパスワードを入力</translation>
    </message>
    <message>
        <source>Wrong Password</source>
        <translation>パスワードが違います</translation>
    </message>
    <message>
        <source>Machine lock removed. Now the machine is not locked with any mobile or tablet or any other device. This is a DANGEROUS STATE. You are advised to lock your current device with the machine.</source>
        <translation>機械のロックを解除しました。現在、機械はどのモバイル、タブレット、その他のデバイスにもロックされていません。これは危険な状態です。現在のデバイスを機械にロックすることをお勧めします。</translation>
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
    <message>
        <source>New Design</source>
        <translation>新しいデザイン</translation>
    </message>
</context>
<context>
    <name>panelsupport</name>
    <message>
        <source> inch</source>
        <translation> インチ</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
</context>
<context>
    <name>pointprop</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>X Co-ord.</source>
        <translation>X 座標</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Y Co-ord.</source>
        <translation>Y 座標</translation>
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
    <message>
        <source>Videos</source>
        <translation>ビデオ</translation>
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
<context>
    <name>rapidjog</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties for the previous block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;クリックすると、ブロックの順序で前のブロックのプロパティを表示します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to see the properties of the next block as per the sequence of blocks.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;クリックすると、ブロックの順序で次のブロックのプロパティを表示します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the X Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;選択したブロックの X 座標を設定します。値を変更すると刻印ピンが移動します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Set the Y Co-ordinate of the selected block. Change the values to move the stylus. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;選択したブロックの Y 座標を設定します。値を変更すると刻印ピンが移動します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Move Boundry</source>
        <translation>境界をなぞる</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the machine to trace the boundry of the selected block.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;クリックすると、機械が選択したブロックの境界をなぞって移動します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus  by single step in the negative Y direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;クリックすると、刻印ピンを Y の負方向に 1 ステップ移動します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click to move the stylus by single step in the negative X direction.&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;クリックすると、刻印ピンを X の負方向に 1 ステップ移動します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive X direction. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;ここをクリックすると、刻印ピンを X の正方向に 1 ステップ移動します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;Click here to move the stylus by single step in the positive Y direction&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;ここをクリックすると、刻印ピンを Y の正方向に 1 ステップ移動します&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;This sets the single step for moving the stylus using the buttons. &lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;&lt;span style=&quot; font-size:24pt; color:#ff5500;&quot;&gt;ボタンで刻印ピンを動かすときの 1 ステップの量を設定します。&lt;/span&gt;&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>0.1 mm</source>
        <translation>0.1 mm</translation>
    </message>
    <message>
        <source>1 mm</source>
        <translation>1 mm</translation>
    </message>
    <message>
        <source>10 mm</source>
        <translation>10 mm</translation>
    </message>
    <message>
        <source>Plus X</source>
        <translation>プラス X</translation>
    </message>
    <message>
        <source>Minus X</source>
        <translation>マイナス X</translation>
    </message>
    <message>
        <source>Plus Y</source>
        <translation>プラス Y</translation>
    </message>
    <message>
        <source>Minus Y</source>
        <translation>マイナス Y</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> インチ</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>The head stops at the end of its travel: X %1%3, Y %2%3.</source>
        <translation>ヘッドは移動範囲の端で止まります: X %1%3、Y %2%3。</translation>
    </message>
    <message>
        <source>The block reaches beyond the travel: the head traces only the part within it.</source>
        <translation>ブロックが移動範囲を超えています: ヘッドは範囲内の部分だけをなぞります。</translation>
    </message>
</context>
<context>
    <name>showmachprop</name>
    <message>
        <source>Machine Properties</source>
        <translation>機械のプロパティ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Marking in Progress. Please wait.</source>
        <translation>刻印中です。お待ちください。</translation>
    </message>
    <message>
        <source>Problem in sending the machine setup.</source>
        <translation>機械の設定の送信中に問題が発生しました。</translation>
    </message>
</context>
<context>
    <name>textprop</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
    <message>
        <source>Prev.</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>Marking Code</source>
        <translation>刻印コード</translation>
    </message>
    <message>
        <source>Select Font</source>
        <translation>フォントを選択</translation>
    </message>
    <message>
        <source>Font Height</source>
        <translation>フォントの高さ</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source> °</source>
        <translation> °</translation>
    </message>
    <message>
        <source>Circle Diameter</source>
        <translation>円の直径</translation>
    </message>
    <message>
        <source>Fixed Point</source>
        <translation>固定点</translation>
    </message>
    <message>
        <source>Start Point</source>
        <translation>開始点</translation>
    </message>
    <message>
        <source>Circle Centre</source>
        <translation>円の中心</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>向き</translation>
    </message>
    <message>
        <source>Outside Circle</source>
        <translation>円の外側</translation>
    </message>
    <message>
        <source>Inside Circle</source>
        <translation>円の内側</translation>
    </message>
    <message>
        <source>Width Scale</source>
        <translation>幅の倍率</translation>
    </message>
    <message>
        <source>Spacing in Char</source>
        <translation>文字間隔</translation>
    </message>
    <message>
        <source>Add Selected Code</source>
        <translation>選択したコードを追加</translation>
    </message>
    <message>
        <source>Max Digits for Codes</source>
        <translation>コードの最大桁数</translation>
    </message>
    <message>
        <source>Add Counter</source>
        <translation>カウンターを追加</translation>
    </message>
    <message>
        <source>Choose Size</source>
        <translation>サイズの選択</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>21 x 21 (Version 1)</source>
        <translation>21 x 21 (バージョン 1)</translation>
    </message>
    <message>
        <source>25 x 25 (Version 2)</source>
        <translation>25 x 25 (バージョン 2)</translation>
    </message>
    <message>
        <source>29 x 29 (Version 3)</source>
        <translation>29 x 29 (バージョン 3)</translation>
    </message>
    <message>
        <source>33 x 33 (Version 4)</source>
        <translation>33 x 33 (バージョン 4)</translation>
    </message>
    <message>
        <source>37 x 37 (Version 5)</source>
        <translation>37 x 37 (バージョン 5)</translation>
    </message>
    <message>
        <source>41 x 41 (Version 6)</source>
        <translation>41 x 41 (バージョン 6)</translation>
    </message>
    <message>
        <source>45 x 45 (Version 7)</source>
        <translation>45 x 45 (バージョン 7)</translation>
    </message>
    <message>
        <source>49 x 49 (Version 8)</source>
        <translation>49 x 49 (バージョン 8)</translation>
    </message>
    <message>
        <source>53 x 53 (Version 9)</source>
        <translation>53 x 53 (バージョン 9)</translation>
    </message>
    <message>
        <source>57 x 57 (Version 10)</source>
        <translation>57 x 57 (バージョン 10)</translation>
    </message>
    <message>
        <source>61 x 61 (Version 11)</source>
        <translation>61 x 61 (バージョン 11)</translation>
    </message>
    <message>
        <source>65 x 65 (Version 12)</source>
        <translation>65 x 65 (バージョン 12)</translation>
    </message>
    <message>
        <source>69 x 69 (Version 13)</source>
        <translation>69 x 69 (バージョン 13)</translation>
    </message>
    <message>
        <source>73 x 73 (Version 14)</source>
        <translation>73 x 73 (バージョン 14)</translation>
    </message>
    <message>
        <source>77 x 77 (Version 15)</source>
        <translation>77 x 77 (バージョン 15)</translation>
    </message>
    <message>
        <source>81 x 81 (Version 16)</source>
        <translation>81 x 81 (バージョン 16)</translation>
    </message>
    <message>
        <source>85 x 85 (Version 17)</source>
        <translation>85 x 85 (バージョン 17)</translation>
    </message>
    <message>
        <source>89 x 89 (Version 18)</source>
        <translation>89 x 89 (バージョン 18)</translation>
    </message>
    <message>
        <source>93 x 93 (Version 19)</source>
        <translation>93 x 93 (バージョン 19)</translation>
    </message>
    <message>
        <source>97 x 97 (Version 20)</source>
        <translation>97 x 97 (バージョン 20)</translation>
    </message>
    <message>
        <source>101 x 101 (Version 21)</source>
        <translation>101 x 101 (バージョン 21)</translation>
    </message>
    <message>
        <source>105 x 105 (Version 22)</source>
        <translation>105 x 105 (バージョン 22)</translation>
    </message>
    <message>
        <source>109 x 109 (Version 23)</source>
        <translation>109 x 109 (バージョン 23)</translation>
    </message>
    <message>
        <source>113 x 113 (Version 24)</source>
        <translation>113 x 113 (バージョン 24)</translation>
    </message>
    <message>
        <source>117 x 117 (Version 25)</source>
        <translation>117 x 117 (バージョン 25)</translation>
    </message>
    <message>
        <source>121 x 121 (Version 26)</source>
        <translation>121 x 121 (バージョン 26)</translation>
    </message>
    <message>
        <source>125 x 125 (Version 27)</source>
        <translation>125 x 125 (バージョン 27)</translation>
    </message>
    <message>
        <source>129 x 129 (Version 28)</source>
        <translation>129 x 129 (バージョン 28)</translation>
    </message>
    <message>
        <source>133 x 133 (Version 29)</source>
        <translation>133 x 133 (バージョン 29)</translation>
    </message>
    <message>
        <source>137 x 137 (Version 30)</source>
        <translation>137 x 137 (バージョン 30)</translation>
    </message>
    <message>
        <source>141 x 141 (Version 31)</source>
        <translation>141 x 141 (バージョン 31)</translation>
    </message>
    <message>
        <source>145 x 145 (Version 32)</source>
        <translation>145 x 145 (バージョン 32)</translation>
    </message>
    <message>
        <source>149 x 149 (Version 33)</source>
        <translation>149 x 149 (バージョン 33)</translation>
    </message>
    <message>
        <source>153 x 153 (Version 34)</source>
        <translation>153 x 153 (バージョン 34)</translation>
    </message>
    <message>
        <source>157 x 157 (Version 35)</source>
        <translation>157 x 157 (バージョン 35)</translation>
    </message>
    <message>
        <source>161 x 161 (Version 36)</source>
        <translation>161 x 161 (バージョン 36)</translation>
    </message>
    <message>
        <source>165 x 165 (Version 37)</source>
        <translation>165 x 165 (バージョン 37)</translation>
    </message>
    <message>
        <source>169 x 169 (Version 38)</source>
        <translation>169 x 169 (バージョン 38)</translation>
    </message>
    <message>
        <source>173 x 173 (Version 39)</source>
        <translation>173 x 173 (バージョン 39)</translation>
    </message>
    <message>
        <source>177 x 177 (Version 40)</source>
        <translation>177 x 177 (バージョン 40)</translation>
    </message>
    <message>
        <source>Error Correction</source>
        <translation>誤り訂正</translation>
    </message>
    <message>
        <source>~20% (Level L)</source>
        <translation>~20% (レベル L)</translation>
    </message>
    <message>
        <source>~37% (Level M)</source>
        <translation>~37% (レベル M)</translation>
    </message>
    <message>
        <source>~55% (Level Q)</source>
        <translation>~55% (レベル Q)</translation>
    </message>
    <message>
        <source>~65% (Level H)</source>
        <translation>~65% (レベル H)</translation>
    </message>
    <message>
        <source>Square Barcode</source>
        <translation>正方形バーコード</translation>
    </message>
    <message>
        <source>Adjust Dot Spacing</source>
        <translation>ドット間隔を調整</translation>
    </message>
    <message>
        <source>Bar Code Height</source>
        <translation>バーコードの高さ</translation>
    </message>
    <message>
        <source>Dot Spacing</source>
        <translation>ドット間隔</translation>
    </message>
    <message>
        <source>Add Spl. Char</source>
        <translation>特殊文字を追加</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>桁数</translation>
    </message>
    <message>
        <source>Increment</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Counter Value</source>
        <translation>カウンター値</translation>
    </message>
    <message>
        <source>Reset Type</source>
        <translation>リセットの種類</translation>
    </message>
    <message>
        <source>None or Digit Based</source>
        <translation>なし / 桁数ベース</translation>
    </message>
    <message>
        <source>Stop Value reached</source>
        <translation>停止値に到達</translation>
    </message>
    <message>
        <source>Daily Time wise</source>
        <translation>毎日 時刻別</translation>
    </message>
    <message>
        <source>Daily Shift wise</source>
        <translation>毎日 シフト別</translation>
    </message>
    <message>
        <source>Stop Value</source>
        <translation>停止値</translation>
    </message>
    <message>
        <source>Reset Value</source>
        <translation>リセット値</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>リセット時刻</translation>
    </message>
    <message>
        <source>hh:mm</source>
        <translation>hh:mm</translation>
    </message>
    <message>
        <source> inch</source>
        <translation> インチ</translation>
    </message>
    <message>
        <source>The font %1 could not be read: the text cannot be changed.</source>
        <translation>フォント %1 を読み込めませんでした: テキストを変更できません。</translation>
    </message>
    <message>
        <source>The font %1 cannot draw these characters: %2</source>
        <translation>フォント %1 ではこれらの文字を描画できません: %2</translation>
    </message>
    <message>
        <source>X Position</source>
        <translation>X 位置</translation>
    </message>
    <message>
        <source>Y Position</source>
        <translation>Y 位置</translation>
    </message>
    <message>
        <source>Code to Add</source>
        <translation>追加するコード</translation>
    </message>
    <message>
        <source>Special Character Code</source>
        <translation>特殊文字コード</translation>
    </message>
</context>
</TS>
