<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>BackgroundImportHelpProvider</name>
    <message>
        <source>We&apos;re importing your designs — feel free to start browsing right away! Things may feel a little slow until everything is ready, and the size filters switch on once all files are imported. You can even close the app in the meantime; importing simply picks up again the next time you open it.</source>
        <translation>デザインをインポートしています。すぐに閲覧を始めていただけます。すべての準備が整うまでは動作が少し遅く感じられることがあり、サイズフィルターはすべてのファイルのインポートが終わると使えるようになります。その間にアプリを閉じてもかまいません。インポートは次回の起動時にそのまま再開されます。</translation>
    </message>
</context>
<context>
    <name>CatalogExportController</name>
    <message>
        <source>Embroidery pattern catalog</source>
        <translation>刺しゅうデザインカタログ</translation>
    </message>
    <message>
        <source>The catalog could not be saved.</source>
        <translation>カタログを保存できませんでした。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The catalog could not be printed.</source>
        <translation>カタログを印刷できませんでした。</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF ファイル</translation>
    </message>
    <message>
        <source>Save Catalog as PDF</source>
        <translation>カタログを PDF として保存</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read and were left out of the catalog.</source>
        <translation>
            <numerusform>%n 個のデザインを読み込めなかったため、カタログから除外しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw and were left out of the catalog.</source>
        <translation>
            <numerusform>%n 個のデザインには描画するステッチがないため、カタログから除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>No catalog was made: none of the chosen designs can be drawn.</source>
        <translation>カタログは作成されませんでした。選択したデザインはどれも描画できません。</translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) could not be read.</source>
        <translation>
            <numerusform>%n 個のデザインを読み込めませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) have nothing to draw.</source>
        <translation>
            <numerusform>%n 個のデザインには描画するステッチがありません。</numerusform>
        </translation>
    </message>
    <message>
        <source>It was not read: preview generation is paused.</source>
        <translation>読み込まれていません: プレビューの生成は一時停止中です。</translation>
    </message>
    <message>
        <source>The file changed while it was read.</source>
        <translation>読み込み中にファイルが変更されました。</translation>
    </message>
</context>
<context>
    <name>CatalogExportDialog</name>
    <message>
        <source>Export Catalog</source>
        <translation>カタログのエクスポート</translation>
    </message>
    <message>
        <source>Designs</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>All designs (%1)</source>
        <translation>すべてのデザイン (%1)</translation>
    </message>
    <message>
        <source>Currently visible designs (%1)</source>
        <translation>現在表示中のデザイン (%1)</translation>
    </message>
    <message>
        <source>Selected designs (%1)</source>
        <translation>選択したデザイン (%1)</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>用紙サイズ</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>US Letter</source>
        <translation>US レター</translation>
    </message>
</context>
<context>
    <name>CatalogPdfWriter</name>
    <message>
        <source>Page %1</source>
        <translation>%1 ページ</translation>
    </message>
</context>
<context>
    <name>ColorsBox</name>
    <message>
        <source>Colors</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>Color name</source>
        <translation>色名</translation>
    </message>
    <message>
        <source>Chart</source>
        <translation>糸チャート</translation>
    </message>
    <message>
        <source>undefined</source>
        <translation>未定義</translation>
    </message>
</context>
<context>
    <name>DesignActionsMenu</name>
    <message numerus="yes">
        <source>%n designs selected</source>
        <translation>
            <numerusform>%n個のデザインを選択中</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n folders)</source>
        <translation>
            <numerusform>%1 (%n個のフォルダー)</numerusform>
        </translation>
    </message>
    <message>
        <source>Open in Default App</source>
        <translation>既定のアプリで開く</translation>
    </message>
    <message>
        <source>Go to Folder</source>
        <translation>フォルダーへ移動</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>「%1」はもう存在しません。</translation>
    </message>
    <message>
        <source>It has been moved or deleted since the last scan, or its drive is not connected.</source>
        <translation>前回のスキャン以降に移動または削除されたか、ドライブが接続されていません。</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
</context>
<context>
    <name>DesignFailure</name>
    <message>
        <source>The design could not be read: %1</source>
        <translation>デザインを読み込めませんでした: %1</translation>
    </message>
    <message>
        <source>The file could not be opened.</source>
        <translation>ファイルを開けませんでした。</translation>
    </message>
    <message>
        <source>The file could not be opened: %1</source>
        <translation>ファイルを開けませんでした: %1</translation>
    </message>
    <message>
        <source>The design could not be read.</source>
        <translation>デザインを読み込めませんでした。</translation>
    </message>
    <message>
        <source>The design stopped the preview maker before and is not read again.</source>
        <translation>このデザインは以前プレビューの作成を停止させたため、再び読み込まれません。</translation>
    </message>
    <message>
        <source>The design has nothing to draw.</source>
        <translation>このデザインには描画するステッチがありません。</translation>
    </message>
</context>
<context>
    <name>DesignMimeTypes</name>
    <message>
        <source>%1 embroidery design</source>
        <translation>%1 刺しゅうデザイン</translation>
    </message>
</context>
<context>
    <name>DirectoriesBox</name>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>No folders yet</source>
        <translation>フォルダーはまだありません</translation>
    </message>
    <message>
        <source>Add folder</source>
        <translation>フォルダーを追加</translation>
    </message>
</context>
<context>
    <name>DirectoryModel</name>
    <message>
        <source>Directories</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>%1 [missing]</source>
        <translation>%1 [見つかりません]</translation>
    </message>
</context>
<context>
    <name>DropController</name>
    <message>
        <source>Several folders are named &apos;%1&apos;</source>
        <translation>「%1」という名前のフォルダーが複数あります</translation>
    </message>
    <message>
        <source>To use it as the new location of the missing folder, select the missing folder in Folders and click &apos;Select New Location...&apos;</source>
        <translation>これを見つからないフォルダーの新しい場所として使うには、[フォルダー] で見つからないフォルダーを選択し、[新しい場所を選択...] をクリックしてください</translation>
    </message>
    <message>
        <source>It contains %1+ designs.</source>
        <translation>%1個以上のデザインが含まれています。</translation>
    </message>
    <message numerus="yes">
        <source>It contains %n designs.</source>
        <translation>
            <numerusform>%n個のデザインが含まれています。</numerusform>
        </translation>
    </message>
    <message>
        <source>Add folder &apos;%1&apos; to your library?</source>
        <translation>フォルダー「%1」をライブラリに追加しますか?</translation>
    </message>
    <message>
        <source>Nothing to add</source>
        <translation>追加するものがありません</translation>
    </message>
    <message>
        <source>hemloomZidididaz keeps your embroidery designs in order: drop design files or the folder containing them.

Supported formats: %1</source>
        <translation>hemloomZidididaz は刺しゅうデザインを整理して管理します。デザインファイル、またはそれが入っているフォルダーをドロップしてください。

対応形式: %1</translation>
    </message>
</context>
<context>
    <name>DropOfferDialog</name>
    <message>
        <source>Add folders</source>
        <translation>フォルダーの追加</translation>
    </message>
    <message>
        <source>Add the folders containing the dropped designs to your library?</source>
        <translation>ドロップしたデザインが入っているフォルダーをライブラリに追加しますか?</translation>
    </message>
    <message>
        <source>%1 (%2+ designs)</source>
        <translation>%1 (%2個以上のデザイン)</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n designs)</source>
        <translation>
            <numerusform>%1 (%n個のデザイン)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>ExportDialog</name>
    <message>
        <source>Not copied: the selected design %1 has the same file name.</source>
        <translation>コピーされていません: 選択したデザイン %1 と同じファイル名です。</translation>
    </message>
    <message numerus="yes">
        <source>and %n more</source>
        <translation>
            <numerusform>ほか%n個</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) will be copied.</source>
        <translation>
            <numerusform>%n個のファイルをコピーします。</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy embroidery files to USB</source>
        <translation>刺しゅうファイルを USB にコピー</translation>
    </message>
    <message>
        <source>Select target:</source>
        <translation>コピー先を選択:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>No removable USB drive found</source>
        <translation>リムーバブル USB ドライブが見つかりません</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer on your drive.</source>
        <translation>
            <numerusform>%n個のファイルがドライブ上に見つかりません。</numerusform>
        </translation>
    </message>
    <message>
        <source>They may have been moved, renamed, deleted, or are on a drive that is not connected. Use Rescan to update your library.</source>
        <translation>移動、名前の変更、削除が行われたか、接続されていないドライブ上にある可能性があります。[再スキャン] でライブラリを更新してください。</translation>
    </message>
    <message numerus="yes">
        <source>Copy the remaining %n file(s)?</source>
        <translation>
            <numerusform>残りの%n個のファイルをコピーしますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is full.</source>
        <translation>USB ドライブがいっぱいです。</translation>
    </message>
    <message>
        <source>%1 needed, %2 available.</source>
        <translation>必要な容量: %1、空き容量: %2。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were not copied.</source>
        <translation>
            <numerusform>%n個のファイルはコピーされませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>The USB drive is no longer available.</source>
        <translation>USB ドライブを使用できなくなりました。</translation>
    </message>
    <message>
        <source>Re-connect the drive and try again.</source>
        <translation>ドライブを接続し直して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The USB drive is write-protected.</source>
        <translation>USB ドライブが書き込み禁止になっています。</translation>
    </message>
    <message>
        <source>Check the write-protection switch on the drive.</source>
        <translation>ドライブの書き込み禁止スイッチを確認してください。</translation>
    </message>
    <message>
        <source>Not enough free space on the USB drive.</source>
        <translation>USB ドライブの空き容量が足りません。</translation>
    </message>
    <message>
        <source>Failed to copy file to the USB drive.</source>
        <translation>USB ドライブへのファイルのコピーに失敗しました。</translation>
    </message>
    <message>
        <source>Security software may be blocking access to the drive.</source>
        <translation>セキュリティソフトがドライブへのアクセスをブロックしている可能性があります。</translation>
    </message>
    <message numerus="yes">
        <source>Failed to copy %n file(s) to the USB drive.</source>
        <translation>
            <numerusform>%n個のファイルを USB ドライブにコピーできませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Technical detail: %1</source>
        <translation>技術的な詳細: %1</translation>
    </message>
    <message>
        <source>Copying file %1...</source>
        <translation>ファイル %1 をコピーしています...</translation>
    </message>
    <message>
        <source>A complete copy was saved as %1 but could not be renamed.</source>
        <translation>完全なコピーを %1 として保存しましたが、名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>The file is no longer on your drive.</source>
        <translation>このファイルはドライブ上に見つかりません。</translation>
    </message>
    <message>
        <source>Copying was cancelled.</source>
        <translation>コピーはキャンセルされました。</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) were copied successfully.</source>
        <translation>
            <numerusform>%n個のファイルを正常にコピーしました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Use Rescan to update your library.</source>
        <translation>[再スキャン] でライブラリを更新してください。</translation>
    </message>
    <message numerus="yes">
        <source>%n further file(s) were not copied.</source>
        <translation>
            <numerusform>ほかに%n個のファイルがコピーされませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be copied.</source>
        <translation>
            <numerusform>%n個のファイルをコピーできませんでした。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FilterBar</name>
    <message>
        <source>Filter</source>
        <translation>フィルター</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>フィルター:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種類:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Available once importing finishes</source>
        <translation>インポート完了後に使用できます</translation>
    </message>
</context>
<context>
    <name>FolderActionsMenu</name>
    <message>
        <source>Open in File Manager</source>
        <translation>ファイルマネージャーで開く</translation>
    </message>
</context>
<context>
    <name>FolderHintImage</name>
    <message>
        <source>Documents</source>
        <comment>example parent folder in the first-start illustration</comment>
        <translation>ドキュメント</translation>
    </message>
    <message>
        <source>My Embroidery Files</source>
        <comment>the folder the user should select, in the first-start illustration</comment>
        <translation>マイ刺しゅうファイル</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>花</translation>
    </message>
    <message>
        <source>Animals</source>
        <comment>example sub-folder in the first-start illustration</comment>
        <translation>動物</translation>
    </message>
    <message>
        <source>Select this folder</source>
        <comment>callout in the first-start illustration</comment>
        <translation>このフォルダーを選択</translation>
    </message>
</context>
<context>
    <name>HemloomApplication</name>
    <message>
        <source>Data folder</source>
        <translation>データフォルダー</translation>
    </message>
    <message>
        <source>Your data folder could not be moved to the program&apos;s new name.
The program keeps using %1.</source>
        <translation>データフォルダーをプログラムの新しい名前に移動できませんでした。
引き続き %1 を使用します。</translation>
    </message>
    <message>
        <source>Reveal Diagnostic Log</source>
        <translation>診断ログを表示</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Caught unhandled exception:&lt;br/&gt;%1&lt;br/&gt;Please report to %2</source>
        <translation>未処理の例外が発生しました:&lt;br/&gt;%1&lt;br/&gt;%2 までご報告ください</translation>
    </message>
    <message>
        <source>Preview generation stays paused for this session.
Verification will be offered again on the next launch.</source>
        <translation>このセッションではプレビューの生成を一時停止したままにします。
次回の起動時に、あらためて検証を行うか確認します。</translation>
    </message>
    <message>
        <source>Preview generation paused</source>
        <translation>プレビューの生成を一時停止しました</translation>
    </message>
    <message>
        <source>Preview generation keeps crashing and has been paused.
Please contact %1.</source>
        <translation>プレビューの生成中にクラッシュが繰り返し発生したため、一時停止しました。
%1 までお問い合わせください。</translation>
    </message>
    <message>
        <source>Your settings cannot be read or kept this time.</source>
        <translation>今回は設定を読み込むことも保存することもできません。</translation>
    </message>
    <message>
        <source>The settings file is not a regular file:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>設定ファイルが通常のファイルではありません:
%1

プログラムはこのファイルに手を加えず、既定の設定と既定のデータフォルダーで動作します。設定の変更は終了時に失われます。設定が再び読み込まれ保存されるようにするには、このファイルを別の場所へ移動してください。</translation>
    </message>
    <message>
        <source>A lock file of the settings is not a regular file that you can write:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Move that file away to have your settings read and kept again.</source>
        <translation>設定のロックファイルが、書き込みできる通常のファイルではありません:
%1

プログラムはこのファイルに手を加えず、既定の設定と既定のデータフォルダーで動作します。設定の変更は終了時に失われます。設定が再び読み込まれ保存されるようにするには、このファイルを別の場所へ移動してください。</translation>
    </message>
    <message>
        <source>A lock file of the settings was left in a folder that you cannot write, so it cannot be cleared:
%1

The program leaves it as it is and runs with the default settings and the default data folder; changes to the settings are lost when it ends. Make that folder writable to have your settings read and kept again.</source>
        <translation>設定のロックファイルが書き込みできないフォルダーに残っているため、削除できません:
%1

プログラムはこのファイルに手を加えず、既定の設定と既定のデータフォルダーで動作します。設定の変更は終了時に失われます。設定が再び読み込まれ保存されるようにするには、このフォルダーを書き込み可能にしてください。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>hemloomZidididaz Backup files</source>
        <translation>hemloomZidididaz バックアップファイル</translation>
    </message>
    <message>
        <source>&amp;Add folder...</source>
        <translation>フォルダーを追加(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Remove folder</source>
        <translation>フォルダーを削除(&amp;R)</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>&amp;Zoom in</source>
        <translation>拡大(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Zoom out</source>
        <translation>縮小(&amp;Z)</translation>
    </message>
    <message>
        <source>Copy to USB</source>
        <translation>USB にコピー</translation>
    </message>
    <message>
        <source>Re&amp;scan</source>
        <translation>再スキャン(&amp;S)</translation>
    </message>
    <message>
        <source>Re&amp;load all files</source>
        <translation>すべてのファイルを再読み込み(&amp;L)</translation>
    </message>
    <message>
        <source>Create &amp;Backup...</source>
        <translation>バックアップを作成(&amp;B)...</translation>
    </message>
    <message>
        <source>Restore Bac&amp;kup...</source>
        <translation>バックアップを復元(&amp;K)...</translation>
    </message>
    <message>
        <source>Save as PDF...</source>
        <translation>PDF として保存...</translation>
    </message>
    <message>
        <source>Print catalog...</source>
        <translation>カタログを印刷...</translation>
    </message>
    <message>
        <source>Loading ...</source>
        <translation>読み込み中...</translation>
    </message>
    <message>
        <source>Failed to load configuration:</source>
        <translation>設定を読み込めませんでした:</translation>
    </message>
    <message>
        <source>To start fresh, delete this file and restart the application.
This will remove your folder list, tags, and favorites.</source>
        <translation>最初からやり直すには、このファイルを削除してアプリケーションを再起動してください。
フォルダー一覧、タグ、お気に入りは削除されます。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Select the folder with your embroidery files</source>
        <translation>刺しゅうファイルが入っているフォルダーを選択</translation>
    </message>
    <message>
        <source>Subfolders cannot be removed</source>
        <translation>サブフォルダーは削除できません</translation>
    </message>
    <message>
        <source>Select the top-level folder to remove it.</source>
        <translation>削除するには最上位のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Remove selected folder from list?</source>
        <translation>選択したフォルダーを一覧から削除しますか?</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no longer accessible.</source>
        <translation>
            <numerusform>%n個のファイルにアクセスできなくなりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Select New Location</source>
        <translation>新しい場所を選択</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already in your library</source>
        <translation>「%1」は既にライブラリにあります</translation>
    </message>
    <message numerus="yes">
        <source>%n new design(s) will be added.</source>
        <translation>
            <numerusform>%n個の新しいデザインが追加されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n missing design(s) will be removed.</source>
        <translation>
            <numerusform>見つからない%n個のデザインが削除されます。</numerusform>
        </translation>
    </message>
    <message>
        <source>Use &apos;%1&apos; as the new location of &apos;%2&apos;?</source>
        <translation>「%1」を「%2」の新しい場所として使用しますか?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Add as New Folder</source>
        <translation>新しいフォルダーとして追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Create Backup</source>
        <translation>バックアップの作成</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>バックアップに失敗しました</translation>
    </message>
    <message>
        <source>Could not create backup file.</source>
        <translation>バックアップファイルを作成できませんでした。</translation>
    </message>
    <message>
        <source>Restore Backup</source>
        <translation>バックアップの復元</translation>
    </message>
    <message>
        <source>Restore backup?</source>
        <translation>バックアップを復元しますか?</translation>
    </message>
    <message>
        <source>This will replace your current configuration with the backup.</source>
        <translation>現在の設定がバックアップの内容に置き換えられます。</translation>
    </message>
    <message>
        <source>Restore failed</source>
        <translation>復元に失敗しました</translation>
    </message>
    <message>
        <source>No embroidery files selected!</source>
        <translation>刺しゅうファイルが選択されていません。</translation>
    </message>
    <message>
        <source>Please select the files you want to copy to your USB drive.</source>
        <translation>USB ドライブにコピーするファイルを選択してください。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library</source>
        <translation>ライブラリを保存できませんでした</translation>
    </message>
    <message>
        <source>Your library could not be saved.</source>
        <translation>ライブラリを保存できませんでした。</translation>
    </message>
    <message>
        <source>Your disk may be full. Free up some space and try again, or save a backup of your library to another location.</source>
        <translation>ディスクがいっぱいになっている可能性があります。空き容量を増やしてもう一度お試しいただくか、ライブラリのバックアップを別の場所に保存してください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Save a Backup…</source>
        <translation>バックアップを保存…</translation>
    </message>
    <message>
        <source>Quit Without Saving</source>
        <translation>保存せずに終了</translation>
    </message>
    <message>
        <source>Save Library Backup</source>
        <translation>ライブラリのバックアップを保存</translation>
    </message>
    <message>
        <source>Could not write the backup to that location.</source>
        <translation>その場所にバックアップを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Your library file was changed by another program.</source>
        <translation>ライブラリファイルが別のプログラムによって変更されました。</translation>
    </message>
    <message>
        <source>Your unsaved changes are kept and will be saved over that file.</source>
        <translation>保存されていない変更は保持され、そのファイルに上書き保存されます。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save your library — will retry on the next change.</source>
        <translation>ライブラリを保存できませんでした。次の変更時に再試行します。</translation>
    </message>
    <message numerus="yes">
        <source>%1

Remove them from your hemloomZidididaz library? This will also remove tags, notes, and favorites for these files.</source>
        <translation>
            <numerusform>%1

hemloomZidididaz のライブラリから削除しますか? 該当するファイルのタグ、メモ、お気に入りも削除されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1

%n design(s) in this folder have tags, notes, or favorites, which will be lost, even if you add the folder again.</source>
        <translation>
            <numerusform>%1

このフォルダー内の%n個のデザインにタグ、メモ、またはお気に入りが設定されています。これらは削除され、フォルダーを追加し直しても元に戻りません。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n design(s) found in the new location will keep their tags, notes, and favorites.</source>
        <translation>
            <numerusform>新しい場所で見つかった%n個のデザインは、タグ、メモ、お気に入りがそのまま保持されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n of them have tags, notes, or favorites, which will be lost.</source>
        <translation>
            <numerusform>そのうち%n個にタグ、メモ、またはお気に入りが設定されており、これらは失われます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>NewsArea</name>
    <message>
        <source>Learn more</source>
        <translation>詳細</translation>
    </message>
</context>
<context>
    <name>OnboardingMonitorWindow</name>
    <message>
        <source>Onboarding Monitor</source>
        <translation>オンボーディングモニター</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Onboarding tracking is disabled this session.

Reason: %1</source>
        <translation>このセッションではオンボーディングの追跡が無効になっています。

理由: %1</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>System language</source>
        <translation>システムの言語</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>言語が変更されました</translation>
    </message>
    <message>
        <source>Please restart the application to apply the new language.</source>
        <translation>新しい言語を適用するには、アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>use imperial units (inch)</source>
        <translation>インチ単位を使用 (ヤード・ポンド法)</translation>
    </message>
    <message>
        <source>Tags, notes and design previews are stored in this directory:</source>
        <translation>タグ、メモ、デザインのプレビューはこのフォルダーに保存されます:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>開く...</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&lt;b&gt;hemloomZidididaz updates&lt;/b&gt;</source>
        <translation>&lt;b&gt;hemloomZidididaz のアップデート&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Automatically check for updates</source>
        <translation>アップデートを自動的に確認する</translation>
    </message>
    <message>
        <source>Include beta updates (always enabled for beta versions)</source>
        <translation>ベータ版のアップデートも含める (ベータ版では常に有効)</translation>
    </message>
    <message>
        <source>Enable data collection</source>
        <translation>データ収集を有効にする</translation>
    </message>
    <message>
        <source>Updates &amp;&amp; Privacy</source>
        <translation>アップデート &amp;&amp; プライバシー</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your random user id: %1</source>
        <translation>ランダムなユーザー ID: %1</translation>
    </message>
</context>
<context>
    <name>PreviewBrowser</name>
    <message>
        <source>Add the folder that contains your embroidery files</source>
        <translation>刺しゅうファイルが入っているフォルダーを追加してください</translation>
    </message>
    <message>
        <source>hemloomZidididaz finds all designs in that folder and in all its subfolders.</source>
        <translation>hemloomZidididaz は、そのフォルダーとすべてのサブフォルダーにあるデザインをすべて見つけ出します。</translation>
    </message>
    <message>
        <source>Add folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source>or drop files and folders here</source>
        <translation>またはファイルやフォルダーをここにドロップ</translation>
    </message>
    <message>
        <source>Select a folder to browse embroidery files</source>
        <translation>刺しゅうファイルを閲覧するフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Folder not available:</source>
        <translation>フォルダーを使用できません:</translation>
    </message>
    <message>
        <source>Select New Location...</source>
        <translation>新しい場所を選択...</translation>
    </message>
    <message>
        <source>Remove from Library</source>
        <translation>ライブラリから削除</translation>
    </message>
    <message>
        <source>This folder contains no embroidery files</source>
        <translation>このフォルダーには刺しゅうファイルがありません</translation>
    </message>
    <message numerus="yes">
        <source>%n more files hidden by active filters</source>
        <translation>
            <numerusform>ほか%n個のファイルがフィルターで非表示になっています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n files are hidden by active filters</source>
        <translation>
            <numerusform>%n個のファイルはすべてフィルターで非表示になっています</numerusform>
        </translation>
    </message>
    <message>
        <source>Clear Filters</source>
        <translation>フィルターをクリア</translation>
    </message>
</context>
<context>
    <name>PreviewSheet</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>ProjectController</name>
    <message>
        <source>Preparing %1</source>
        <translation>%1 を準備しています</translation>
    </message>
    <message>
        <source>Cannot read backup file.</source>
        <translation>バックアップファイルを読み込めません。</translation>
    </message>
    <message>
        <source>Backup file does not contain project data.</source>
        <translation>バックアップファイルにプロジェクトデータが含まれていません。</translation>
    </message>
    <message>
        <source>Backup file is not a valid hemloomZidididaz backup.</source>
        <translation>有効な hemloomZidididaz のバックアップファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot write project file.</source>
        <translation>プロジェクトファイルを書き込めません。</translation>
    </message>
    <message>
        <source>This backup uses project format %1; this build restores up to format %2.</source>
        <translation>このバックアップはプロジェクト形式 %1 を使用しています。このビルドで復元できるのは形式 %2 までです。</translation>
    </message>
    <message>
        <source>This backup uses text schema %1; this build restores up to schema %2.</source>
        <translation>このバックアップはテキストスキーマ %1 を使用しています。このビルドで復元できるのはスキーマ %2 までです。</translation>
    </message>
</context>
<context>
    <name>ProjectSynchronizer</name>
    <message>
        <source>Aborting...</source>
        <translation>中止しています...</translation>
    </message>
    <message>
        <source>Checking designs %1 of %2</source>
        <translation>デザインを確認しています (%1/%2)</translation>
    </message>
    <message>
        <source>Matching %1</source>
        <translation>%1 を照合しています</translation>
    </message>
    <message>
        <source>Reconnecting %1</source>
        <translation>%1 を再接続しています</translation>
    </message>
    <message>
        <source>Importer error:</source>
        <translation>インポートエラー:</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 を読み込んでいます</translation>
    </message>
</context>
<context>
    <name>PropertiesBox</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Stitches</source>
        <translation>針数</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色数</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>メモ</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>メモ:</translation>
    </message>
    <message>
        <source>Tags:</source>
        <translation>タグ:</translation>
    </message>
    <message>
        <source>none selected</source>
        <translation>選択なし</translation>
    </message>
    <message numerus="yes">
        <source>%n selected</source>
        <translation>
            <numerusform>%n個選択</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Flushing all settings</source>
        <translation>すべての設定を保存しています</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid hemloomZidididaz project file</source>
        <translation>「%1」は有効な hemloomZidididaz プロジェクトファイルではありません</translation>
    </message>
    <message>
        <source>Failed to open file &apos;%1&apos;</source>
        <translation>ファイル「%1」を開けませんでした</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a &apos;%2&apos; file, not a hemloomZidididaz project</source>
        <translation>「%1」は「%2」ファイルであり、hemloomZidididaz プロジェクトではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses text schema %2; this build reads up to schema %3.</source>
        <translation>「%1」はテキストスキーマ %2 を使用しています。このビルドで読み込めるのはスキーマ %3 までです。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a hemloomZidididaz project file</source>
        <translation>「%1」は hemloomZidididaz プロジェクトファイルではありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no valid format version</source>
        <translation>「%1」に有効な形式バージョンがありません</translation>
    </message>
    <message>
        <source>&apos;%1&apos; uses project format %2; this build reads up to format %3.</source>
        <translation>「%1」はプロジェクト形式 %2 を使用しています。このビルドで読み込めるのは形式 %3 までです。</translation>
    </message>
    <message>
        <source>XML parser error: %1</source>
        <translation>XML パーサーエラー: %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; nests its elements more than %2 levels deep; it is no hemloomZidididaz project file</source>
        <translation>「%1」は要素の入れ子が %2 階層を超えています。hemloomZidididaz プロジェクトファイルではありません</translation>
    </message>
    <message>
        <source>XML parser error: %1 (line %2)</source>
        <translation>XML パーサーエラー: %1 (%2 行目)</translation>
    </message>
    <message>
        <source>Unknown list element &apos;%1&apos;</source>
        <translation>不明なリスト要素「%1」</translation>
    </message>
    <message>
        <source>Corrupt project: file references unknown thread id %1</source>
        <translation>破損したプロジェクト: ファイルが不明な糸 ID %1 を参照しています</translation>
    </message>
    <message>
        <source>Corrupt project: no thread id left in pool</source>
        <translation>破損したプロジェクト: プールに糸 ID が残っていません</translation>
    </message>
    <message>
        <source>Corrupt project: invalid thread id %1 in pool</source>
        <translation>破損したプロジェクト: プール内の糸 ID %1 が無効です</translation>
    </message>
    <message>
        <source>Corrupt project: duplicate thread id %1 in pool</source>
        <translation>破損したプロジェクト: プール内で糸 ID %1 が重複しています</translation>
    </message>
    <message>
        <source>Exporting embroidery pattern %1/%2...</source>
        <translation>刺しゅうデザインをエクスポートしています %1/%2...</translation>
    </message>
    <message>
        <source>any</source>
        <translation>指定なし</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>w</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>h</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>&lt;enter tag name&gt;</source>
        <translation>&lt;タグ名を入力&gt;</translation>
    </message>
    <message>
        <source>- show all files -</source>
        <translation>- すべてのファイルを表示 -</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds more than any hemloomZidididaz library: over %2 designs and thread colours, or over %3 MiB of texts and lists</source>
        <translation>「%1」の内容は hemloomZidididaz のライブラリとしては多すぎます: デザインと糸の色が合わせて %2 件を超えるか、テキストとリストが %3 MiB を超えています</translation>
    </message>
</context>
<context>
    <name>SizeFilterPanel</name>
    <message>
        <source>include rotated designs</source>
        <translation>回転したデザインも含める</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Width (%1):</source>
        <translation>幅 (%1):</translation>
    </message>
    <message>
        <source>Height (%1):</source>
        <translation>高さ (%1):</translation>
    </message>
</context>
<context>
    <name>StatisticsConsentDialog</name>
    <message>
        <source>Usage statistics</source>
        <translation>利用統計</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>同意する</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>同意しない</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Preparing…</source>
        <translation>準備中…</translation>
    </message>
    <message>
        <source>Importing designs %1 of %2</source>
        <translation>デザインをインポートしています (%1/%2)</translation>
    </message>
</context>
<context>
    <name>TagLabel</name>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on all selected files.</source>
        <translation>タグ &lt;b&gt;%1&lt;/b&gt; は選択したすべてのファイルに設定されています。</translation>
    </message>
    <message>
        <source>The tag &lt;b&gt;%1&lt;/b&gt; is set on some of the selected files.</source>
        <translation>タグ &lt;b&gt;%1&lt;/b&gt; は選択したファイルの一部に設定されています。</translation>
    </message>
    <message>
        <source>Remove tag &lt;b&gt;%1&lt;/b&gt; from all selected files</source>
        <translation>選択したすべてのファイルからタグ &lt;b&gt;%1&lt;/b&gt; を削除</translation>
    </message>
</context>
<context>
    <name>TagListWidget</name>
    <message>
        <source>- untagged files -</source>
        <translation>- タグなしのファイル -</translation>
    </message>
    <message>
        <source>Remove &apos;%1&apos;</source>
        <translation>「%1」を削除</translation>
    </message>
    <message>
        <source>Rename &apos;%1&apos;</source>
        <translation>「%1」の名前を変更</translation>
    </message>
    <message numerus="yes">
        <source>Remove %n tags</source>
        <translation>
            <numerusform>%n個のタグを削除</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TagWidget</name>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>&lt;p&gt;Select an existing tag from the drop down list or enter a new tag. The tag is added to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ドロップダウンリストから既存のタグを選択するか、新しいタグを入力してください。タグは選択したすべてのファイルに追加されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Add tag to all selected files.&lt;/p&gt;</source>
        <translation>&lt;p&gt;選択したすべてのファイルにタグを追加します。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>このタグ名は使用できません。</translation>
    </message>
    <message>
        <source>add tag &apos;%1&apos;</source>
        <translation>タグ「%1」を追加</translation>
    </message>
    <message>
        <source>remove tag &apos;%1&apos;</source>
        <translation>タグ「%1」を削除</translation>
    </message>
</context>
<context>
    <name>TagsBox</name>
    <message>
        <source>Tags</source>
        <translation>タグ</translation>
    </message>
    <message>
        <source>Empty tag name not allowed!</source>
        <translation>空のタグ名は使用できません。</translation>
    </message>
    <message>
        <source>Tag name not allowed!</source>
        <translation>このタグ名は使用できません。</translation>
    </message>
    <message>
        <source>Tag with this name already exists!</source>
        <translation>この名前のタグは既に存在します。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>rename tag</source>
        <translation>タグの名前を変更</translation>
    </message>
    <message numerus="yes">
        <source>This tag is attached to %n files</source>
        <translation>
            <numerusform>このタグは%n個のファイルに付いています</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleting the tag will also remove it from these files. Continue?</source>
        <translation>
            <numerusform>タグを削除すると、該当するファイルからもタグが外されます。続行しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected tags are attached to %n files and will also be removed from them.</source>
        <translation>
            <numerusform>選択したタグは%n個のファイルに付いており、それらのファイルからも外されます。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n tags?</source>
        <translation>
            <numerusform>%n個のタグを削除しますか?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n unused tags?</source>
        <translation>
            <numerusform>未使用のタグ%n個を削除しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Add tag</source>
        <translation>タグを追加</translation>
    </message>
    <message>
        <source>Remove tag</source>
        <translation>タグを削除</translation>
    </message>
    <message>
        <source>Rename tag</source>
        <translation>タグの名前を変更</translation>
    </message>
    <message>
        <source>Remove all unused tags</source>
        <translation>未使用のタグをすべて削除</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>すべて表示</translation>
    </message>
    <message>
        <source>Ctrl+click to combine tags</source>
        <translation>Ctrl+クリックでタグを組み合わせます</translation>
    </message>
    <message>
        <source>Hide this tip</source>
        <translation>このヒントを非表示</translation>
    </message>
</context>
<context>
    <name>VerificationDialog</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Submit files</source>
        <translation>ファイルを送信</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続行</translation>
    </message>
    <message>
        <source>Verifying design files</source>
        <translation>デザインファイルを検証しています</translation>
    </message>
    <message>
        <source>hemloomZidididaz closed unexpectedly while generating previews.
Your design files are being checked — this happens only once.</source>
        <translation>プレビューの生成中に hemloomZidididaz が予期せず終了しました。
デザインファイルを確認しています。この確認は一度だけ行われます。</translation>
    </message>
    <message>
        <source>Submitting sends these design files to Velmora GmbH solely for debugging and fixing hemloomZidididaz. We do not use them for any other purpose. The files are transmitted through an encrypted connection and processed according to our </source>
        <translation>送信すると、これらのデザインファイルは hemloomZidididaz のデバッグと不具合の修正のためだけに Velmora GmbH に送られます。その他の目的には使用しません。ファイルは暗号化された接続で送信され、次の規定に従って処理されます: </translation>
    </message>
    <message>
        <source>privacy policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message numerus="yes">
        <source>%n design file(s) crashed preview generation and were skipped.</source>
        <translation>
            <numerusform>%n個のデザインファイルでプレビューの生成がクラッシュしたため、スキップしました。</numerusform>
        </translation>
    </message>
</context>
</TS>
