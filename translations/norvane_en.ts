<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Bridge</name>
    <message>
        <source>mbrlink を読み込めませんでした。</source>
        <translation>Could not load mbrlink.</translation>
    </message>
    <message>
        <source>コマンドが指定されていません。</source>
        <translation>No command was given.</translation>
    </message>
</context>
<context>
    <name>Categories</name>
    <message>
        <source>新規登録するカテゴリ名を入力してください。</source>
        <translation>Enter the name of the new category.</translation>
    </message>
    <message>
        <source>カテゴリの追加</source>
        <translation>Add Category</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>使い方: norvane [--minimized]
入渠・遠征・建造のタイマーとスケジューラ

  --minimized  ウィンドウを開かずトレイに入れて起動する(トレイが5秒以内に現れなければ通常どおり開く)
  --help       この説明を表示して終了する
  --version    版を表示して終了する
</source>
        <translation>Usage: norvane [--minimized]
Timer and scheduler for repair docks, expeditions and construction

  --minimized  start in the tray without opening a window (opens normally when no tray
               appears within 5 seconds)
  --help       show this help and exit
  --version    show the version and exit
</translation>
    </message>
    <message>
        <source>詳しくは norvane --help を見てください。</source>
        <translation>See norvane --help for more.</translation>
    </message>
    <message>
        <source>オプション「%1」には値が必要です。</source>
        <translation>The option "%1" needs a value.</translation>
    </message>
    <message>
        <source>引数「%1」は使えません。</source>
        <translation>The argument "%1" is not accepted.</translation>
    </message>
    <message>
        <source>不明なオプション「%1」です。</source>
        <translation>Unknown option "%1".</translation>
    </message>
</context>
<context>
    <name>CompletionNotice</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>DesktopNotifications</name>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>DialogPrompts</name>
    <message>
        <source>ファイルを開く</source>
        <translation>Open File</translation>
    </message>
</context>
<context>
    <name>EntryListView</name>
    <message>
        <source>予定の一覧</source>
        <translation>Time table</translation>
    </message>
</context>
<context>
    <name>FrmCount</name>
    <message>
        <source>数取り器 - Norvane</source>
        <translation>Tally Counter - Norvane</translation>
    </message>
    <message>
        <source>現在の回数</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>＋</source>
        <translation>+</translation>
    </message>
    <message>
        <source>－</source>
        <translation>-</translation>
    </message>
    <message>
        <source>リセット</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>回数%1を増やす</source>
        <translation>Increase count %1</translation>
    </message>
    <message>
        <source>回数%1を減らす</source>
        <translation>Decrease count %1</translation>
    </message>
    <message>
        <source>回数%1をリセット</source>
        <translation>Reset count %1</translation>
    </message>
    <message>
        <source>回数%1</source>
        <translation>Count %1</translation>
    </message>
    <message>
        <source>メモ%1</source>
        <translation>Memo %1</translation>
    </message>
</context>
<context>
    <name>FrmMini</name>
    <message>
        <source>設定</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>フルサイズ画面</source>
        <translation>Full window</translation>
    </message>
    <message>
        <source>残り時間</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>完了時刻</source>
        <translation>Due at</translation>
    </message>
    <message>
        <source>カテゴリ</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>音を鳴らす</source>
        <translation>Play sound</translation>
    </message>
    <message>
        <source>前の予定</source>
        <translation>Previous entry</translation>
    </message>
    <message>
        <source>次の予定</source>
        <translation>Next entry</translation>
    </message>
    <message>
        <source>消去</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>erase.svg</source>
        <comment>the picture, which shows the caption</comment>
        <translation>erase-en.svg</translation>
    </message>
    <message>
        <source>erase-disabled.svg</source>
        <comment>the disabled picture, which shows the caption</comment>
        <translation>erase-disabled-en.svg</translation>
    </message>
</context>
<context>
    <name>FrmPref</name>
    <message>
        <source>設定 - Norvane</source>
        <translation>Preferences - Norvane</translation>
    </message>
    <message>
        <source>設定の項目</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>一般</source>
        <translation>General</translation>
    </message>
    <message>
        <source>カテゴリ編集</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>ZMemo連携</source>
        <translation>ZMemo</translation>
    </message>
    <message>
        <source>伺か連携</source>
        <translation>Ukagaka (SSTP)</translation>
    </message>
</context>
<context>
    <name>FrmPriset</name>
    <message>
        <source>プリセットに登録</source>
        <translation>Save as Preset</translation>
    </message>
    <message>
        <source>下記の予定情報をプリセット領域に記憶します。</source>
        <translation>The entry below is kept in a preset.</translation>
    </message>
    <message>
        <source>所要時間</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>カテゴリ</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>保存先のプリセット番号</source>
        <translation>Save to preset</translation>
    </message>
    <message>
        <source>プリセットに設定(&amp;S)</source>
        <translation>&amp;Save preset</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>FrmRepair</name>
    <message>
        <source>所要時間</source>
        <translation>Repair time</translation>
    </message>
    <message>
        <source>修理時間計算器</source>
        <translation>Repair Time Calculator</translation>
    </message>
    <message>
        <source>入力した内容から修理時間を計算します。</source>
        <translation>Computes the repair time of a ship.</translation>
    </message>
    <message>
        <source>レベル(1～99)</source>
        <translation>Level (1-99)</translation>
    </message>
    <message>
        <source>艦種</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>現HP/最大HP</source>
        <translation>HP/Max HP</translation>
    </message>
    <message>
        <source>現HP</source>
        <translation>Current HP</translation>
    </message>
    <message>
        <source>最大HP</source>
        <translation>Maximum HP</translation>
    </message>
    <message>
        <source>修理時間を計算</source>
        <translation>Calculate</translation>
    </message>
</context>
<context>
    <name>FrmTime</name>
    <message>
        <source>所要時間を入力します。</source>
        <translation>Enter the duration.</translation>
    </message>
    <message>
        <source>所要時間を調整します。時分秒は連動します。</source>
        <translation>Adjusts the duration; hours, minutes and seconds carry over.</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>hrs</translation>
    </message>
    <message>
        <source>分</source>
        <translation>min</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>予定を追加</source>
        <translation>Add Entry</translation>
    </message>
    <message>
        <source>所要時間</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>↑&#x3000;転写&#x3000;↑</source>
        <translation>↑ Copy ↑</translation>
    </message>
    <message>
        <source>選択した内容を転写します。</source>
        <translation>Copies the choice into the boxes above.</translation>
    </message>
    <message>
        <source>カテゴリ</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>予定のカテゴリを選択します。</source>
        <translation>Chooses the entry&apos;s category.</translation>
    </message>
    <message>
        <source>予定のサブカテゴリを選択します。</source>
        <translation>Chooses the entry&apos;s sub-category.</translation>
    </message>
    <message>
        <source>サブカテゴリ</source>
        <translation>Sub-category</translation>
    </message>
    <message>
        <source>情報表示領域です。</source>
        <translation>About the choice.</translation>
    </message>
    <message>
        <source>記憶(&amp;M)</source>
        <translation>&amp;Keep</translation>
    </message>
    <message>
        <source>表示中の予定をプリセットボタンに記憶します。</source>
        <translation>Keeps the entry shown in a preset button.</translation>
    </message>
    <message>
        <source>タイマーをセット(&amp;S)</source>
        <translation>&amp;Set timer</translation>
    </message>
    <message>
        <source>予定をセットします。</source>
        <translation>Sets the entry.</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>%1を%2増やす</source>
        <translation>%1 up by %2</translation>
    </message>
    <message>
        <source>%1を%2減らす</source>
        <translation>%1 down by %2</translation>
    </message>
    <message>
        <source>所要時間不明</source>
        <translation>Duration unknown</translation>
    </message>
</context>
<context>
    <name>FrmTop</name>
    <message>
        <source>予定完了時に音を鳴らすかの設定です。</source>
        <translation>Whether a sound plays when an entry completes.</translation>
    </message>
    <message>
        <source>クリックで編集できます。</source>
        <translation>Click to edit.</translation>
    </message>
    <message>
        <source>残り時間</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>完了時刻</source>
        <translation>Due at</translation>
    </message>
    <message>
        <source>カテゴリ</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>メモ</source>
        <translation>Memo</translation>
    </message>
    <message>
        <source>音を鳴らす</source>
        <translation>Play sound</translation>
    </message>
    <message>
        <source>現在表示中のページ / 総ページ数</source>
        <translation>Page shown / number of pages</translation>
    </message>
    <message>
        <source>残り時間です。直接編集することはできません。</source>
        <translation>The time remaining; it cannot be edited.</translation>
    </message>
    <message>
        <source>予定を削除します。</source>
        <translation>Deletes the entry.</translation>
    </message>
    <message>
        <source>予定を削除</source>
        <translation>Delete entry</translation>
    </message>
    <message>
        <source>予定を追加</source>
        <translation>Add entry</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>数取り器</source>
        <translation>Tally counter</translation>
    </message>
    <message>
        <source>入渠時間計算</source>
        <translation>Repair time calculator</translation>
    </message>
    <message>
        <source>コンパクト画面</source>
        <translation>Compact window</translation>
    </message>
    <message>
        <source>完了分を除去</source>
        <translation>Remove completed</translation>
    </message>
    <message>
        <source>完了した予定を除去します。</source>
        <translation>Removes the completed entries.</translation>
    </message>
    <message>
        <source>プリセット%1</source>
        <translation>Preset %1</translation>
    </message>
    <message>
        <source>前のページ</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>次のページ</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>remove-finished.svg</source>
        <comment>the picture, which shows the caption</comment>
        <translation>remove-finished-en.svg</translation>
    </message>
</context>
<context>
    <name>Helpers</name>
    <message>
        <source>時間 </source>
        <translation>h </translation>
    </message>
    <message>
        <source>分 </source>
        <translation>m </translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>LanguageRow</name>
    <message>
        <source>表示言語(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>自動</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>日本語</source>
        <translation>Japanese</translation>
    </message>
    <message>
        <source>(次回の起動から)</source>
        <translation>(at next start)</translation>
    </message>
</context>
<context>
    <name>ListTexts</name>
    <message>
        <source>日 </source>
        <translation>d </translation>
    </message>
    <message>
        <source>完了</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>LogindSleepWatch</name>
    <message>
        <source>予定と設定を保存します</source>
        <translation>Saves the time table and the settings</translation>
    </message>
</context>
<context>
    <name>NextDueTip</name>
    <message>
        <source>
次: </source>
        <translation>
Next: </translation>
    </message>
</context>
<context>
    <name>OpenDialog</name>
    <message>
        <source>画像ファイル(*.jpg, *.jpeg, *.jpe, *.bmp)</source>
        <translation>Pictures (*.jpg, *.jpeg, *.jpe, *.bmp)</translation>
    </message>
    <message>
        <source>音声ファイル(*.wav, *.mp3, *.mid, *.midi)</source>
        <translation>Sounds (*.wav, *.mp3, *.mid, *.midi)</translation>
    </message>
    <message>
        <source>すべてのファイル(*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
</context>
<context>
    <name>PrefCategoryPage</name>
    <message>
        <source>編集する項目</source>
        <translation>What to edit</translation>
    </message>
    <message>
        <source> カテゴリ</source>
        <translation> Categories</translation>
    </message>
    <message>
        <source>カテゴリ名</source>
        <translation>Category name</translation>
    </message>
    <message>
        <source>カテゴリ</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>表示順</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>カテゴリを追加</source>
        <translation>Add category</translation>
    </message>
    <message>
        <source>↑</source>
        <translation>↑</translation>
    </message>
    <message>
        <source>↓</source>
        <translation>↓</translation>
    </message>
    <message>
        <source>カテゴリを削除</source>
        <translation>Delete category</translation>
    </message>
    <message>
        <source> サブカテゴリ</source>
        <translation> Sub-categories</translation>
    </message>
    <message>
        <source>サブカテゴリ名</source>
        <translation>Sub-category name</translation>
    </message>
    <message>
        <source>サブカテゴリ</source>
        <translation>Sub-category</translation>
    </message>
    <message>
        <source>所要時間(既定値)</source>
        <translation>Duration (default)</translation>
    </message>
    <message>
        <source>時間</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>新規追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>PrefExchangePage</name>
    <message>
        <source> 応答メッセージ</source>
        <translation> Reply</translation>
    </message>
</context>
<context>
    <name>PrefGeneralPage</name>
    <message>
        <source>%1を%2</source>
        <translation>%2 %1</translation>
    </message>
    <message>
        <source>%1のファイルを選択</source>
        <translation>Choose the file of %1</translation>
    </message>
    <message>
        <source> 背景画像ファイル</source>
        <translation> Background pictures</translation>
    </message>
    <message>
        <source>一覧画面</source>
        <translation>Main window</translation>
    </message>
    <message>
        <source>確認</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>コンパクト画面</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source> 音声ファイル</source>
        <translation> Sound files</translation>
    </message>
    <message>
        <source>音声ファイル</source>
        <translation>Sound file </translation>
    </message>
    <message>
        <source>再生</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>演習/任務の更新時刻を自動的に設定する</source>
        <translation>Add exercise/quest refresh times</translation>
    </message>
    <message>
        <source>入渠/遠征の場合は1分前に完了を知らせる</source>
        <translation>Docks/expeditions complete 1 min early</translation>
    </message>
    <message>
        <source>デスクトップ通知</source>
        <translation>Desktop notice</translation>
    </message>
    <message>
        <source>ログイン時に起動</source>
        <translation>Start at login</translation>
    </message>
    <message>
        <source>ログイン時の起動を設定できませんでした。</source>
        <translation>Could not set the start at login.</translation>
    </message>
    <message>
        <source>予定完了時に鳴らす音です。下の3つのカテゴリは、そのファイルがあればそちらを鳴らします。</source>
        <translation>The sound of every completion. The three categories below play their own file when it exists.</translation>
    </message>
    <message>
        <source>カテゴリ「%1」の予定完了時に鳴らす音です。ファイルが無ければ音声ファイル1を鳴らします。</source>
        <translation>The sound of a completion in the category "%1". Without its file, Sound file 1 plays.</translation>
    </message>
</context>
<context>
    <name>PrefSstpPage</name>
    <message>
        <source>伺か、または互換ソフトと連動させる</source>
        <translation>Notify Ukagaka or a compatible host</translation>
    </message>
    <message>
        <source>ポート番号</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>(SSPは9821、伺かは9801が既定値)</source>
        <translation>(default: SSP 9821, Ukagaka 9801)</translation>
    </message>
    <message>
        <source> 送信するさくらスクリプト</source>
        <translation> Sakura script to send</translation>
    </message>
    <message>
        <source>送信するさくらスクリプト</source>
        <translation>Sakura script to send</translation>
    </message>
    <message>
        <source>↑このテキストボックスの内容がSSTP命令として送信されます。</source>
        <translation>↑ This text is sent as the SSTP script.</translation>
    </message>
    <message>
        <source>送信テスト</source>
        <translation>Test send</translation>
    </message>
</context>
<context>
    <name>PrefZMemoPage</name>
    <message>
        <source>ZMemo上で動作するスクリプトと連動させる</source>
        <translation>Notify scripts running on ZMemo</translation>
    </message>
    <message>
        <source> メッセージを受信できるZMemoスクリプト</source>
        <translation> ZMemo scripts that take messages</translation>
    </message>
    <message>
        <source>メッセージを受信できるZMemoスクリプト</source>
        <translation>ZMemo scripts that take messages</translation>
    </message>
    <message>
        <source>スクリプトをスキャン</source>
        <translation>Scan scripts</translation>
    </message>
    <message>
        <source>送信テスト</source>
        <translation>Test send</translation>
    </message>
</context>
<context>
    <name>Preferences</name>
    <message>
        <source>指定の画像ファイルは存在します。</source>
        <translation>The picture file exists.</translation>
    </message>
    <message>
        <source>指定の画像ファイルは存在しません。</source>
        <translation>The picture file does not exist.</translation>
    </message>
</context>
<context>
    <name>PresetButtonRow</name>
    <message>
        <source>このプリセットをクリア(&amp;D)</source>
        <translation>&amp;Delete this preset</translation>
    </message>
</context>
<context>
    <name>PresetButtons</name>
    <message>
        <source>プリセット #</source>
        <translation>Preset #</translation>
    </message>
    <message>
        <source> (メモなし)</source>
        <translation> (no memo)</translation>
    </message>
    <message>
        <source>プリセットボタン #</source>
        <translation>Preset button #</translation>
    </message>
    <message>
        <source> の内容</source>
        <translation> holds</translation>
    </message>
    <message>
        <source>◆</source>
        <translation>* </translation>
    </message>
    <message>
        <source>  所要時間: </source>
        <translation>  Duration: </translation>
    </message>
    <message>
        <source>  カテゴリ: </source>
        <translation>  Category: </translation>
    </message>
    <message>
        <source>このプリセット「#</source>
        <translation>Delete preset #</translation>
    </message>
    <message>
        <source>」を消してもよろしいですか？</source>
        <translation>?</translation>
    </message>
    <message>
        <source>プリセットのクリア</source>
        <translation>Clear Preset</translation>
    </message>
    <message>
        <source> (設定済み)</source>
        <translation> (set)</translation>
    </message>
    <message>
        <source>は既に設定されています。<byte value="xd"/>
</source>
        <translation> is already set.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>このプリセットにさらに追加してもよろしいですか？<byte value="xd"/>
</source>
        <translation>Add one more entry to this preset?<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>(※追加した場合は、１個のボタンに対して複数件の割り付けとなります。)</source>
        <translation>(The button then starts several entries at once.)</translation>
    </message>
    <message>
        <source>プリセットの追加登録</source>
        <translation>Add to Preset</translation>
    </message>
    <message>
        <source>に下記の内容を設定しました。<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation> now holds:<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>  メモ: </source>
        <translation>  Memo: </translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>別のNorvaneが既に起動しています。</source>
        <translation>Another Norvane is already running.</translation>
    </message>
    <message>
        <source>設定を保存できませんでした。</source>
        <translation>Could not save the settings.</translation>
    </message>
    <message>
        <source>Norvane - %1版</source>
        <translation>Norvane - %1</translation>
    </message>
</context>
<context>
    <name>ProgramFolderData</name>
    <message>
        <source>

データのフォルダ: %1
プログラムのフォルダ: %2</source>
        <translation>

Data folder: %1
Program folder: %2</translation>
    </message>
    <message>
        <source>プログラムのフォルダには書き込めないため、そこにあったデータを次のフォルダにコピーしました。これからはこちらに保存します(元のファイルはそのまま残ります)。</source>
        <translation>The program folder cannot be written, so its data was copied to the folder below, where it is saved from now on (the original files stay where they are).</translation>
    </message>
    <message>
        <source>プログラムのフォルダには書き込めないため、そこにあったデータを次のフォルダにコピーしようとしましたが、できませんでした。今回はデータなしで起動します。</source>
        <translation>The program folder cannot be written, and copying its data to the folder below failed. Norvane starts without that data this time.</translation>
    </message>
    <message>
        <source>プログラムのフォルダには書き込めないため、次のフォルダのデータを使います。プログラムのフォルダにあるデータは読み込みません。</source>
        <translation>The program folder cannot be written, so the data of the folder below is used. The data in the program folder is not read.</translation>
    </message>
</context>
<context>
    <name>RepairTime</name>
    <message>
        <source>低速戦艦・正規空母</source>
        <translation>Slow battleship, carrier</translation>
    </message>
    <message>
        <source>高速戦艦・重巡・軽空母</source>
        <translation>Fast battleship, heavy cruiser, CVL</translation>
    </message>
    <message>
        <source>軽巡・駆逐艦・潜水空母</source>
        <translation>Light cruiser, destroyer, SSV</translation>
    </message>
    <message>
        <source>潜水艦</source>
        <translation>Submarine</translation>
    </message>
    <message>
        <source>レベル未入力</source>
        <translation>Enter the level</translation>
    </message>
    <message>
        <source>現HP未入力</source>
        <translation>Enter the current HP</translation>
    </message>
    <message>
        <source>最大HP未入力</source>
        <translation>Enter the maximum HP</translation>
    </message>
    <message>
        <source>レベルの値に誤り</source>
        <translation>Level out of range</translation>
    </message>
    <message>
        <source>現HPに誤り</source>
        <translation>Current HP out of range</translation>
    </message>
    <message>
        <source>修理の必要なし</source>
        <translation>No repair needed</translation>
    </message>
</context>
<context>
    <name>SavableText</name>
    <message>
        <source>この文字は保存できません。</source>
        <translation>This character cannot be saved.</translation>
    </message>
</context>
<context>
    <name>SoundSwitch</name>
    <message>
        <source>音を鳴らす</source>
        <translation>Play sound</translation>
    </message>
</context>
<context>
    <name>Sstp</name>
    <message>
        <source>伺か、または互換ソフトが起動していません。</source>
        <translation>Ukagaka or a compatible host is not running.</translation>
    </message>
    <message>
        <source>指定のポート(</source>
        <translation>Cannot connect to port </translation>
    </message>
    <message>
        <source>)に接続できません。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>SSTPを送信できる対象が存在しません。</source>
        <translation>There is no host to send SSTP to.</translation>
    </message>
</context>
<context>
    <name>StartupData</name>
    <message>
        <source>予定データを保存できませんでした。</source>
        <translation>Could not save the time table.</translation>
    </message>
    <message>
        <source>数取りデータを保存できませんでした。</source>
        <translation>Could not save the tally counters.</translation>
    </message>
    <message>
        <source>プリセットデータを保存できませんでした。</source>
        <translation>Could not save the presets.</translation>
    </message>
    <message>
        <source>カテゴリデータを保存できませんでした。</source>
        <translation>Could not save the categories.</translation>
    </message>
    <message>
        <source>サブカテゴリデータを保存できませんでした。</source>
        <translation>Could not save the sub-categories.</translation>
    </message>
    <message>
        <source>航海日誌(ログ)を保存できませんでした。</source>
        <translation>Could not save the log.</translation>
    </message>
</context>
<context>
    <name>TallyCounter</name>
    <message>
        <source>回目</source>
        <translation> times</translation>
    </message>
</context>
<context>
    <name>TimeEntry</name>
    <message>
        <source>所要時間不明</source>
        <translation>Duration unknown</translation>
    </message>
</context>
<context>
    <name>TimePanel</name>
    <message>
        <source>年</source>
        <translation>y</translation>
    </message>
    <message>
        <source>月</source>
        <translation>mo</translation>
    </message>
    <message>
        <source>日</source>
        <translation>d</translation>
    </message>
    <message>
        <source>時</source>
        <translation>h</translation>
    </message>
    <message>
        <source>分</source>
        <translation>m</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>s</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>日時の編集を閉じる</source>
        <translation>Close the date editor</translation>
    </message>
</context>
<context>
    <name>TopEditing</name>
    <message>
        <source>削除しても良いですか？</source>
        <translation>Delete this entry?</translation>
    </message>
    <message>
        <source>このレコードは、自動設定されたものです。<byte value="xd"/>
削除した場合、演習/任務の更新時刻の自動設定は解除されます。<byte value="xd"/>
(必要な場合は、設定画面から再設定できます。)<byte value="xd"/>
</source>
        <translation>This entry was set automatically.<byte value="xd"/>
Deleting it switches off the automatic exercise/quest refresh times.<byte value="xd"/>
(The preferences can switch them on again.)<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>予定の削除</source>
        <translation>Delete Entry</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message>
        <source>ポップアップ(&amp;P)</source>
        <translation>&amp;Popup</translation>
    </message>
    <message>
        <source>キャンセル(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>表示</source>
        <translation>Show</translation>
    </message>
</context>
<context>
    <name>ZMemo</name>
    <message>
        <source>接続可能なZMemoスクリプトが存在しません。下記の手順でDSCPを有効にしてください。</source>
        <translation>No ZMemo script can be reached. Switch DSCP on as follows (ZMemo menus in quotes).</translation>
    </message>
    <message>
        <source>(1)DSCPを受信させたいZMemoスクリプトを右クリック</source>
        <translation>(1) Right-click the ZMemo script that is to receive DSCP</translation>
    </message>
    <message>
        <source>(2)透かし(A)→設定(E) を選択</source>
        <translation>(2) Choose 透かし(A) → 設定(E)</translation>
    </message>
    <message>
        <source>(3)開いたダイアログの『透かしプラグイン』タブを選択</source>
        <translation>(3) In the dialog, choose the tab 『透かしプラグイン』</translation>
    </message>
    <message>
        <source>(4)その中の『セキュリティ』タブを選択</source>
        <translation>(4) In it, choose the tab 『セキュリティ』</translation>
    </message>
    <message>
        <source>(5)チェックボックス『DSCPサーバとして機能する』をチェックする</source>
        <translation>(5) Tick 『DSCPサーバとして機能する』 (act as a DSCP server)</translation>
    </message>
    <message>
        <source>(6)『デフォルトに設定』あるいは『閉じる』ボタンを押す</source>
        <translation>(6) Press 『デフォルトに設定』 or 『閉じる』</translation>
    </message>
    <message>
        <source>以上で設定は完了です。</source>
        <translation>DSCP is now set up.</translation>
    </message>
    <message>
        <source>ZMemoが起動していません。</source>
        <translation>ZMemo is not running.</translation>
    </message>
</context>
</TS>
