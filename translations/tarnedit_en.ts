<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AppStrings</name>
    <message>
        <source>就绪</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>无标题</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>TarnEdit 存档文件 (*.sav)</source>
        <translation>TarnEdit saves (*.sav)</translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation>All files (*.*)</translation>
    </message>
    <message>
        <source>存档文件(*.sav)</source>
        <translation>Save files (*.sav)</translation>
    </message>
    <message>
        <source>打开Tarn存档文件或自建武将文件</source>
        <translation>Open a save or custom-general file</translation>
    </message>
    <message>
        <source>创建新文档
新建</source>
        <translation>Create a new document
New</translation>
    </message>
    <message>
        <source>打开现有文档
打开</source>
        <translation>Open an existing document
Open</translation>
    </message>
    <message>
        <source>保存活动文档
保存</source>
        <translation>Save the active document
Save</translation>
    </message>
    <message>
        <source>用新名称保存活动文档
另存为</source>
        <translation>Save the active document under a new name
Save As</translation>
    </message>
    <message>
        <source>打印活动文档
打印</source>
        <translation>Print the active document
Print</translation>
    </message>
    <message>
        <source>复制选定内容并将其放到剪贴板上
复制</source>
        <translation>Copy the selection to the clipboard
Copy</translation>
    </message>
    <message>
        <source>剪切选定内容并将其放到剪贴板上
剪切</source>
        <translation>Cut the selection to the clipboard
Cut</translation>
    </message>
    <message>
        <source>插入剪贴板内容
粘贴</source>
        <translation>Insert the clipboard&apos;s contents
Paste</translation>
    </message>
    <message>
        <source>撤消上一操作
撤消</source>
        <translation>Undo the last action
Undo</translation>
    </message>
    <message>
        <source>恢复上次撤消的操作
重做</source>
        <translation>Redo the last undone action
Redo</translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权
关于</source>
        <translation>Show the program&apos;s information, version and copyright
About</translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档
退出</source>
        <translation>Quit the program; asks to save the document
Exit</translation>
    </message>
    <message>
        <source>切换到下一个窗口窗格
下一窗格</source>
        <translation>Switch to the next window pane
Next Pane</translation>
    </message>
    <message>
        <source>切换回上一个窗口窗格
上一窗格</source>
        <translation>Switch back to the previous window pane
Previous Pane</translation>
    </message>
    <message>
        <source>显示或隐藏工具栏
切换工具栏</source>
        <translation>Show or hide the toolbar
Toggle Toolbar</translation>
    </message>
    <message>
        <source>显示或隐藏状态栏
切换状态栏</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>把在电子表格中修改过的 CSV 文件或 .xlsx 工作簿导入到打开的文件
从表格导入修改</source>
        <translation>Bring a CSV file or .xlsx workbook edited in a spreadsheet into the open file
Import Changes from a Table</translation>
    </message>
    <message>
        <source>显示或隐藏历史记录：单击一步即回到那一步
历史记录</source>
        <translation>Show or hide the history: a click on a step goes back to it
History</translation>
    </message>
    <message>
        <source>选择游戏的安装文件夹，从中读取名称表
游戏目录</source>
        <translation>Choose the game&apos;s folder, whose name tables the editor reads
Game Folder</translation>
    </message>
    <message>
        <source>打开此文档</source>
        <translation>Open this document</translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>正在取消……</source>
        <translation>Cancelling…</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>组件</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>版本</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>许可证</source>
        <translation>License</translation>
    </message>
    <message>
        <source>关于 TarnEdit</source>
        <translation>About TarnEdit</translation>
    </message>
    <message>
        <source>TarnEdit %1 版</source>
        <translation>TarnEdit %1</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>许可(&amp;L)...</source>
        <translation>&amp;Licenses...</translation>
    </message>
    <message>
        <source>本程序使用的第三方组件（按“许可”查看各自的许可全文）：</source>
        <translation>Third-party components this program uses (Licenses shows their full licenses):</translation>
    </message>
</context>
<context>
    <name>CCityEditDialog</name>
    <message>
        <source>人口</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>民心</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>金钱</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>防御</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>开发</source>
        <translation>Development</translation>
    </message>
    <message>
        <source>预备兵</source>
        <translation>Reserves</translation>
    </message>
    <message>
        <source>城市修改</source>
        <translation>Edit City</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CEditionHintBar</name>
    <message>
        <source>文件中的名字像是游戏繁体版的（Big5 编码）。现在“繁体版”关闭，名字显示不正确。</source>
        <translation>The names in this file look like the Traditional edition&apos;s (Big5). With “Traditional edition” off they show wrong.</translation>
    </message>
    <message>
        <source>开启繁体版</source>
        <translation>Turn Traditional Edition On</translation>
    </message>
    <message>
        <source>文件中的名字像是游戏简体版的（GBK 编码）。现在“繁体版”开启，名字显示不正确。</source>
        <translation>The names in this file look like the Simplified edition&apos;s (GBK). With “Traditional edition” on they show wrong.</translation>
    </message>
    <message>
        <source>关闭繁体版</source>
        <translation>Turn Traditional Edition Off</translation>
    </message>
    <message>
        <source>关闭提示</source>
        <translation>Close this hint</translation>
    </message>
    <message>
        <source>即“视图”菜单中的“繁体版”，随时可以再切换</source>
        <translation>The same as View → Traditional Edition, which switches it back any time</translation>
    </message>
</context>
<context>
    <name>CGeneralEditDialog</name>
    <message>
        <source>武力</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>体力</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>最大体力</source>
        <translation>Max HP</translation>
    </message>
    <message>
        <source>技力</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>最大技力</source>
        <translation>Max SP</translation>
    </message>
    <message>
        <source>义理</source>
        <translation>Righteousness</translation>
    </message>
    <message>
        <source>相性</source>
        <translation>Affinity</translation>
    </message>
    <message>
        <source>士气</source>
        <translation>Morale</translation>
    </message>
    <message>
        <source>士兵数</source>
        <translation>Soldiers</translation>
    </message>
    <message>
        <source>忠诚</source>
        <translation>Loyalty</translation>
    </message>
    <message>
        <source>功勋</source>
        <translation>Merit</translation>
    </message>
    <message>
        <source>经验</source>
        <translation>Experience</translation>
    </message>
    <message>
        <source>胜利场数</source>
        <translation>Wins</translation>
    </message>
    <message>
        <source>失败场数</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>初始体力</source>
        <translation>Initial HP</translation>
    </message>
    <message>
        <source>初始技力</source>
        <translation>Initial SP</translation>
    </message>
    <message>
        <source>剑</source>
        <translation>Sword</translation>
    </message>
    <message>
        <source>扇</source>
        <translation>Fan</translation>
    </message>
    <message>
        <source>刀</source>
        <translation>Blade</translation>
    </message>
    <message>
        <source>枪</source>
        <translation>Spear</translation>
    </message>
    <message>
        <source>弓</source>
        <translation>Bow</translation>
    </message>
    <message>
        <source>元帅</source>
        <translation>Marshal</translation>
    </message>
    <message>
        <source>主将</source>
        <translation>Commander</translation>
    </message>
    <message>
        <source>个人</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>兵种</source>
        <translation>Soldier types</translation>
    </message>
    <message>
        <source>阵型</source>
        <translation>Formations</translation>
    </message>
    <message>
        <source>武将技</source>
        <translation>General skills</translation>
    </message>
    <message>
        <source>军师技</source>
        <translation>Strategist skills</translation>
    </message>
    <message>
        <source>女</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>男</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>汉族</source>
        <translation>Han</translation>
    </message>
    <message>
        <source>匈奴</source>
        <translation>Xiongnu</translation>
    </message>
    <message>
        <source>南蛮</source>
        <translation>Nanman</translation>
    </message>
    <message>
        <source>倭国</source>
        <translation>Wa</translation>
    </message>
    <message>
        <source>妖魔</source>
        <translation>Demon</translation>
    </message>
    <message>
        <source>性别</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>种族</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>武将造型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Event造型</source>
        <translation>Event model</translation>
    </message>
    <message>
        <source>官职</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>当前兵种</source>
        <translation>Soldier type</translation>
    </message>
    <message>
        <source>专有必杀</source>
        <translation>Special attack</translation>
    </message>
    <message>
        <source>武器</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <source>坐骑</source>
        <translation>Mount</translation>
    </message>
    <message>
        <source>道具</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>技能</source>
        <translation>Skills</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>旗号</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Courtesy name</translation>
    </message>
    <message>
        <source>%1等共%2名武将</source>
        <translation>%1 and others: %2 generals</translation>
    </message>
    <message>
        <source>数值无效</source>
        <translation>Invalid value</translation>
    </message>
    <message>
        <source>武将修改</source>
        <translation>Edit General</translation>
    </message>
</context>
<context>
    <name>CInputGeneralDialog</name>
    <message>
        <source>导入新武将</source>
        <translation>Import Generals</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>CLicenseDlg</name>
    <message>
        <source>许可</source>
        <translation>Licenses</translation>
    </message>
    <message>
        <source>许可证全文：%1</source>
        <translation>License text: %1</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CListCtrlEx</name>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>国家</source>
        <translation>Nations</translation>
    </message>
    <message>
        <source>城市</source>
        <translation>Cities</translation>
    </message>
    <message>
        <source>武将</source>
        <translation>Generals</translation>
    </message>
    <message>
        <source>队伍</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>部队</source>
        <translation>Army corps</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>新武将</source>
        <translation>New general</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>数值无效</source>
        <translation>Invalid value</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>打开(&amp;O)...	Ctrl+O</source>
        <translation>&amp;Open...	Ctrl+O</translation>
    </message>
    <message>
        <source>保存(&amp;S)	Ctrl+S</source>
        <translation>&amp;Save	Ctrl+S</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>从表格导入修改(&amp;I)...</source>
        <translation>&amp;Import Changes from a Table...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>复制(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy	Ctrl+C</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste	Ctrl+V</translation>
    </message>
    <message>
        <source>导入新武将(&amp;I)</source>
        <translation>&amp;Import Generals</translation>
    </message>
    <message>
        <source>历史记录(&amp;H)</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>繁体版(&amp;F)</source>
        <translation>T&amp;raditional Edition</translation>
    </message>
    <message>
        <source>输出(&amp;O)	Ctrl+Shift+E</source>
        <translation>Exp&amp;ort...	Ctrl+Shift+E</translation>
    </message>
    <message>
        <source>游戏目录(&amp;G)...</source>
        <translation>&amp;Game Folder...</translation>
    </message>
    <message>
        <source>关于 TarnEdit(&amp;A)...</source>
        <translation>&amp;About TarnEdit...</translation>
    </message>
    <message>
        <source>剪切</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>下一窗格</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>上一窗格</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>增加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>语言/Language(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation>History</translation>
    </message>
    <message>
        <source>&lt;打开时&gt;</source>
        <translation>&lt;as opened&gt;</translation>
    </message>
    <message>
        <source>撤销(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>撤销 %1(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo %1	Ctrl+Z</translation>
    </message>
    <message>
        <source>重做(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>重做 %1(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo %1	Ctrl+Y</translation>
    </message>
    <message>
        <source>最近的文件</source>
        <translation>Recent Files</translation>
    </message>
</context>
<context>
    <name>CNationEditDialog</name>
    <message>
        <source>君主</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>国家修改 — %1</source>
        <translation>Edit Nation — %1</translation>
    </message>
</context>
<context>
    <name>CPageFilterBar</name>
    <message>
        <source>筛选</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>输入名字或数字</source>
        <translation>Type a name or a number</translation>
    </message>
</context>
<context>
    <name>CTableImportDialog</name>
    <message>
        <source>行</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>记录</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>字段</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>原值</source>
        <translation>Old value</translation>
    </message>
    <message>
        <source>新值</source>
        <translation>New value</translation>
    </message>
    <message>
        <source>列</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>……另有 %1 处</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>表格“%1”中有 %2 处修改不能导入，文件没有改动：</source>
        <translation>%2 changes in the table “%1” cannot be imported; the file was not changed:</translation>
    </message>
    <message>
        <source>表格“%1”将修改%2页的 %3 项（%4 条记录）。按“确定”写入，可在“编辑”菜单中撤销。</source>
        <translation>The table “%1” changes %3 values (%4 records) of the %2 page. OK writes them; the Edit menu can undo them.</translation>
    </message>
    <message>
        <source>从表格导入修改</source>
        <translation>Import Changes from a Table</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>CTarnEditApp</name>
    <message>
        <source>文件夹“%1”中没有游戏的文本表（city.txt、GeneralName.txt 等）。
请选择游戏的安装文件夹。</source>
        <translation>The folder “%1” does not hold the game&apos;s text tables (city.txt, GeneralName.txt, ...).
Please choose the folder the game is installed in.</translation>
    </message>
    <message>
        <source>无法保存设置：不能写入“%1”。
本次运行中设置仍然有效，但下次启动时不会保留。</source>
        <translation>The setting cannot be saved: “%1” cannot be written.
It holds while the editor runs, but not the next time it starts.</translation>
    </message>
</context>
<context>
    <name>CTarnEditDoc</name>
    <message>
        <source>无法保存文件“%1”。
%2</source>
        <translation>Cannot save the file “%1”.
%2</translation>
    </message>
</context>
<context>
    <name>CTarnEditView</name>
    <message>
        <source>页面</source>
        <translation>Pages</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 行</source>
        <translation>
            <numerusform>%n row</numerusform>
            <numerusform>%n rows</numerusform>
        </translation>
    </message>
    <message>
        <source>共 %1 行，显示 %2 行，已选 %3 行</source>
        <translation>Rows: %1, shown: %2, selected: %3</translation>
    </message>
    <message>
        <source>无法输出到文件“%1”。
%2</source>
        <translation>Cannot export to the file “%1”.
%2</translation>
    </message>
    <message>
        <source>正在读取表格“%1”……</source>
        <translation>Reading the table “%1”…</translation>
    </message>
    <message>
        <source>无法从表格“%1”导入修改。
%2</source>
        <translation>Cannot import changes from the table “%1”.
%2</translation>
    </message>
    <message>
        <source>表格“%1”与打开的文件相同，没有要修改的内容。</source>
        <translation>The table “%1” matches the open file: there is nothing to change.</translation>
    </message>
    <message>
        <source>自建武将文件最多只能有 %1 名武将。</source>
        <translation>A custom-general file holds at most %1 generals.</translation>
    </message>
    <message>
        <source>没有导入任何武将：所选的 %1 名都放不下。</source>
        <translation>No general was imported: none of the %1 chosen fits. </translation>
    </message>
    <message>
        <source>已导入 %1 名武将，另有 %2 名没有导入：</source>
        <translation>Generals imported: %1; left out: %2. </translation>
    </message>
    <message>
        <source>无法复制：另一个程序正在使用剪贴板。请稍后再试。</source>
        <translation>Could not copy: another program is using the clipboard. Please try again in a moment.</translation>
    </message>
</context>
<context>
    <name>CTeamEditDialog</name>
    <message>
        <source>队伍成员</source>
        <translation>Team members</translation>
    </message>
    <message>
        <source>可加入的武将</source>
        <translation>Generals who may join</translation>
    </message>
    <message>
        <source>加入(&amp;A)</source>
        <translation>J&amp;oin</translation>
    </message>
    <message>
        <source>移出(&amp;R)</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>队伍修改 — %1</source>
        <translation>Edit Team — %1</translation>
    </message>
    <message>
        <source>队伍成员 %1/%2</source>
        <translation>Team members %1/%2</translation>
    </message>
    <message>
        <source>可加入的武将 %1</source>
        <translation>Generals who may join: %1</translation>
    </message>
    <message>
        <source>把右边选中的武将加入队伍</source>
        <translation>Add the general selected on the right to the team</translation>
    </message>
    <message>
        <source>队伍已有 %1 名成员，先移出一名才能加入</source>
        <translation>The team has %1 members: remove one before another can join</translation>
    </message>
    <message>
        <source>没有可加入的武将</source>
        <translation>No general may join</translation>
    </message>
    <message>
        <source>先在右边的列表中选一名武将</source>
        <translation>First select a general in the list on the right</translation>
    </message>
    <message>
        <source>把左边选中的成员移出队伍</source>
        <translation>Take the member selected on the left out of the team</translation>
    </message>
    <message>
        <source>队伍至少要有 %1 名成员</source>
        <translation>A team keeps at least %1 member</translation>
    </message>
    <message>
        <source>先在左边的列表中选一名成员</source>
        <translation>First select a member in the list on the left</translation>
    </message>
</context>
<context>
    <name>CThingListCtrl</name>
    <message>
        <source>国库数量仅供查看</source>
        <translation>Treasury counts are for looking only</translation>
    </message>
</context>
<context>
    <name>CThingNationBar</name>
    <message>
        <source>国家</source>
        <translation>Nation</translation>
    </message>
    <message>
        <source>选择国家，查看其国库</source>
        <translation>Choose a nation to see its treasury</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>编号</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>城市</source>
        <translation>City</translation>
    </message>
    <message>
        <source>君主</source>
        <translation>Ruler</translation>
    </message>
    <message>
        <source>人口</source>
        <translation>Population</translation>
    </message>
    <message>
        <source>民心</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>金钱</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>防御</source>
        <translation>Defence</translation>
    </message>
    <message>
        <source>开发</source>
        <translation>Development</translation>
    </message>
    <message>
        <source>预备兵</source>
        <translation>Reserves</translation>
    </message>
    <message>
        <source>武将数</source>
        <translation>Generals</translation>
    </message>
    <message>
        <source>队伍数</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>俘虏数</source>
        <translation>Captives</translation>
    </message>
    <message>
        <source>在野武将</source>
        <translation>Free generals</translation>
    </message>
    <message>
        <source>队伍1</source>
        <translation>Team 1</translation>
    </message>
    <message>
        <source>队伍2</source>
        <translation>Team 2</translation>
    </message>
    <message>
        <source>队伍3</source>
        <translation>Team 3</translation>
    </message>
    <message>
        <source>队伍4</source>
        <translation>Team 4</translation>
    </message>
    <message>
        <source>队伍5</source>
        <translation>Team 5</translation>
    </message>
    <message>
        <source>姓名</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>状态2</source>
        <translation>Status 2</translation>
    </message>
    <message>
        <source>武力</source>
        <translation>Strength</translation>
    </message>
    <message>
        <source>智力</source>
        <translation>Intelligence</translation>
    </message>
    <message>
        <source>体力</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>最大体力</source>
        <translation>Max HP</translation>
    </message>
    <message>
        <source>技力</source>
        <translation>SP</translation>
    </message>
    <message>
        <source>最大技力</source>
        <translation>Max SP</translation>
    </message>
    <message>
        <source>义理</source>
        <translation>Righteousness</translation>
    </message>
    <message>
        <source>相性</source>
        <translation>Affinity</translation>
    </message>
    <message>
        <source>士气</source>
        <translation>Morale</translation>
    </message>
    <message>
        <source>忠诚</source>
        <translation>Loyalty</translation>
    </message>
    <message>
        <source>功勋</source>
        <translation>Merit</translation>
    </message>
    <message>
        <source>等级</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>初始体力</source>
        <translation>Initial HP</translation>
    </message>
    <message>
        <source>初始技力</source>
        <translation>Initial SP</translation>
    </message>
    <message>
        <source>头像</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>造型</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>官爵</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>专用必杀</source>
        <translation>Special attack</translation>
    </message>
    <message>
        <source>武器</source>
        <translation>Weapon</translation>
    </message>
    <message>
        <source>坐骑</source>
        <translation>Mount</translation>
    </message>
    <message>
        <source>道具</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>城市数</source>
        <translation>Cities</translation>
    </message>
    <message>
        <source>国库物品</source>
        <translation>Treasury items</translation>
    </message>
    <message>
        <source>武将1</source>
        <translation>General 1</translation>
    </message>
    <message>
        <source>武将2</source>
        <translation>General 2</translation>
    </message>
    <message>
        <source>武将3</source>
        <translation>General 3</translation>
    </message>
    <message>
        <source>武将4</source>
        <translation>General 4</translation>
    </message>
    <message>
        <source>武将5</source>
        <translation>General 5</translation>
    </message>
    <message>
        <source>位置</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>状态</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>物品名称</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>属性</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>数值</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>兵种</source>
        <translation>Soldier type</translation>
    </message>
    <message>
        <source>经验</source>
        <translation>Experience</translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>EditSteps</name>
    <message numerus="yes">
        <source>表格修改 %n 项</source>
        <translation>
            <numerusform>Change %n value from a table</numerusform>
            <numerusform>Change %n values from a table</numerusform>
        </translation>
    </message>
    <message>
        <source>增加武将</source>
        <translation>Add general</translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 名武将</source>
        <translation>
            <numerusform>Edit %n general</numerusform>
            <numerusform>Edit %n generals</numerusform>
        </translation>
    </message>
    <message>
        <source>修改队伍成员</source>
        <translation>Change team members</translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 名武将</source>
        <translation>
            <numerusform>Import %n general</numerusform>
            <numerusform>Import %n generals</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个国家</source>
        <translation>
            <numerusform>Edit %n nation</numerusform>
            <numerusform>Edit %n nations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 座城市</source>
        <translation>
            <numerusform>Edit %n city</numerusform>
            <numerusform>Edit %n cities</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 支队伍</source>
        <translation>
            <numerusform>Edit %n team</numerusform>
            <numerusform>Edit %n teams</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个军团</source>
        <translation>
            <numerusform>Edit %n army corps</numerusform>
            <numerusform>Edit %n army corps</numerusform>
        </translation>
    </message>
    <message>
        <source>更换君主</source>
        <translation>Change ruler</translation>
    </message>
    <message>
        <source>粘贴武将</source>
        <translation>Paste general</translation>
    </message>
    <message>
        <source>粘贴城市</source>
        <translation>Paste city</translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>无法写入备份文件“%1”：%2</source>
        <translation>Cannot write the backup “%1”: %2</translation>
    </message>
    <message>
        <source>无法读取“%1”来做备份：%2</source>
        <translation>Cannot read “%1” to back it up: %2</translation>
    </message>
    <message>
        <source>无法为“%1”做备份：它不是普通文件</source>
        <translation>Cannot back up “%1”: it is not a regular file</translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation>Cannot save “%1”: %2</translation>
    </message>
    <message>
        <source>目标是一个目录</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>它不是普通文件（例如管道或设备），不能替换</source>
        <translation>it is not a regular file (a pipe or a device, say) and cannot be replaced</translation>
    </message>
    <message>
        <source>无法覆盖“%1”：%2</source>
        <translation>Cannot replace “%1”: %2</translation>
    </message>
    <message>
        <source>文件是只读的（没有写入权限）</source>
        <translation>the file is read-only (no permission to write it)</translation>
    </message>
    <message>
        <source>无法在目录“%1”中创建临时文件：%2</source>
        <translation>Cannot create a temporary file in the folder “%1”: %2</translation>
    </message>
    <message>
        <source>无法设置临时文件的权限</source>
        <translation>Cannot set the temporary file&apos;s permissions</translation>
    </message>
    <message>
        <source>写入临时文件失败</source>
        <translation>Writing the temporary file failed</translation>
    </message>
    <message>
        <source>无法把临时文件写入磁盘</source>
        <translation>Cannot flush the temporary file to disk</translation>
    </message>
    <message>
        <source>无法读取临时文件的信息</source>
        <translation>Cannot read the temporary file&apos;s information</translation>
    </message>
    <message>
        <source>无法用新文件替换“%1”：%2</source>
        <translation>Cannot replace “%1” with the new file: %2</translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2</source>
        <translation>Cannot open the file “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”不是普通文件（而是管道、设备或文件夹），不能读取</source>
        <translation>“%1” is not a regular file (it is a pipe, a device or a folder) and cannot be read</translation>
    </message>
    <message>
        <source>无法读取文件“%1”：%2</source>
        <translation>Cannot read the file “%1”: %2</translation>
    </message>
    <message>
        <source>“%1”太大，不是存档文件</source>
        <translation>“%1” is too large to be a save</translation>
    </message>
    <message>
        <source>无法创建临时文件：%1</source>
        <translation>Cannot create a temporary file: %1</translation>
    </message>
    <message>
        <source>无法写入临时文件。</source>
        <translation>Cannot write the temporary file.</translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>路径中有一项不是目录</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>路径太长</source>
        <translation>the path is too long</translation>
    </message>
    <message>
        <source>输入输出错误</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>文件超出大小限制</source>
        <translation>the file exceeds the size limit</translation>
    </message>
    <message>
        <source>不能跨文件系统改名</source>
        <translation>cannot rename across file systems</translation>
    </message>
    <message>
        <source>它所在的文件夹（例如 Program Files）需要管理员权限才能修改</source>
        <translation>the folder it is in (such as Program Files) can be changed only with administrator rights</translation>
    </message>
    <message>
        <source>；游戏读写的是 Windows 为它保存的副本“%1”</source>
        <translation>; the game reads and writes the copy Windows keeps for it, “%1”</translation>
    </message>
    <message>
        <source>文件正被其他程序使用（例如游戏、杀毒软件或同步软件），请稍后重试</source>
        <translation>the file is in use by another program (such as the game, an antivirus scanner or a sync client); try again later</translation>
    </message>
</context>
<context>
    <name>LicenseNotices</name>
    <message>
        <source>本程序是自由软件：你可以依照自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由你选择）任何更新的版本（GPL-3.0-or-later）再发布和修改它。
发布本程序是希望它有用，但不提供任何担保，甚至不担保适销性或适用于某一特定目的。详见 GNU 通用公共许可证（按“许可”查看全文）。</source>
        <translation>This program is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version (GPL-3.0-or-later).
This program is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details (Licenses shows its full text).</translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>制表符</source>
        <translation>a tab</translation>
    </message>
    <message>
        <source>换行符</source>
        <translation>a line feed</translation>
    </message>
    <message>
        <source>回车符</source>
        <translation>a carriage return</translation>
    </message>
    <message>
        <source>控制字符</source>
        <translation>a control character</translation>
    </message>
    <message>
        <source>%1不是有效的文字。</source>
        <translation>%1 is not valid text.</translation>
    </message>
    <message>
        <source>%1中有%2（%3）。名字中不能有制表符、换行符等控制字符。</source>
        <translation>%1 holds %2 (%3). A name cannot hold tabs, line breaks or other control characters.</translation>
    </message>
    <message>
        <source>%1只有空格，看上去是空的，不能这样保存。请输入名字。</source>
        <translation>%1 holds nothing but spaces and would look empty: it cannot be saved so. Please type a name.</translation>
    </message>
    <message>
        <source>%1中的字符“%2”（%3）无法保存：文件使用的 %4 编码中没有这个字符。请换用其他字。</source>
        <translation>The character “%2” (%3) in %1 cannot be saved: the file&apos;s %4 encoding does not have it. Please use another character.</translation>
    </message>
    <message>
        <source>%1太长：保存后占 %2 字节，最多只能 %3 字节（一个汉字占 2 字节）。</source>
        <translation>%1 is too long: it takes %2 bytes as saved, at most %3 are allowed (a Chinese character takes 2 bytes).</translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>国家</source>
        <translation>Nations</translation>
    </message>
    <message>
        <source>城市</source>
        <translation>Cities</translation>
    </message>
    <message>
        <source>武将</source>
        <translation>Generals</translation>
    </message>
    <message>
        <source>队伍</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>军团</source>
        <translation>Army corps</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>Items</translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>无法打开文件“%1”。
%2</source>
        <translation>Cannot open the file “%1”.
%2</translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation>Save the changes to “%1”?</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>不保存(&amp;N)</source>
        <translation>Do&amp;n&apos;t Save</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>查找范围:</source>
        <translation>Look in:</translation>
    </message>
    <message>
        <source>文件名(&amp;N):</source>
        <translation>File &amp;name:</translation>
    </message>
    <message>
        <source>文本文件(*.TXT);;CSV 文件(*.csv);;Excel 工作簿(*.xlsx)</source>
        <translation>Text files (*.TXT);;CSV files (*.csv);;Excel workbooks (*.xlsx)</translation>
    </message>
    <message>
        <source>从表格导入修改</source>
        <translation>Import Changes from a Table</translation>
    </message>
    <message>
        <source>表格文件(*.csv *.xlsx);;</source>
        <translation>Tables (*.csv *.xlsx);;</translation>
    </message>
    <message>
        <source>文件已被其他程序修改，是否重新载入？</source>
        <translation>Another program changed the file. Load it again?</translation>
    </message>
    <message>
        <source>重新载入(&amp;R)</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>不载入(&amp;N)</source>
        <translation>&amp;Don&apos;t Reload</translation>
    </message>
    <message>
        <source>文件已被其他程序修改。您尚未保存的更改仍保留在编辑器中；保存时会先询问是否覆盖磁盘上的新文件。</source>
        <translation>Another program changed the file. Your unsaved changes stay in the editor; saving will first ask whether to replace the new file on disk.</translation>
    </message>
    <message>
        <source>文件在打开后已被其他程序（例如游戏）修改。保存将覆盖磁盘上的新内容。</source>
        <translation>Another program (the game, say) changed the file after it was opened. Saving replaces what is on disk now.</translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>文件是只读的（您没有写入它的权限），不能覆盖。是否另存为其他文件？</source>
        <translation>The file is read-only (you may not write it) and cannot be replaced. Save it as another file?</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>在程序所在的文件夹中找不到游戏的文本表（city.txt、GeneralName.txt 等），没有它们，武将、城市、物品等名称只能显示为“未知”。

请选择游戏的安装文件夹。TarnEdit 会记住它，以后可在“视图 → 游戏目录...”中更改。</source>
        <translation>The game&apos;s text tables (city.txt, GeneralName.txt, ...) are not in the program&apos;s folder; without them the names of generals, cities, items and so on show as “未知” (unknown).

Please choose the folder the game is installed in. TarnEdit remembers it; View → Game Folder... changes it later.</translation>
    </message>
    <message>
        <source>程序所在的文件夹：%1</source>
        <translation>The program&apos;s folder: %1</translation>
    </message>
    <message>
        <source>选择文件夹(&amp;C)...</source>
        <translation>&amp;Choose Folder...</translation>
    </message>
    <message>
        <source>暂不选择</source>
        <translation>Not Now</translation>
    </message>
    <message>
        <source>选择游戏文件夹（含 city.txt 等文本表）</source>
        <translation>Choose the game&apos;s folder (with city.txt and the other text tables)</translation>
    </message>
    <message>
        <source>您的存档来自游戏的繁体版吗？</source>
        <translation>Do your saves come from the game&apos;s Traditional edition?</translation>
    </message>
    <message>
        <source>繁体版的存档用 Big5 编码保存名字，简体版用 GBK 编码。TarnEdit 要知道用哪一种来读名字；以后可以在“视图”菜单的“繁体版”中更改。</source>
        <translation>The Traditional edition stores names in Big5, the Simplified one in GBK. TarnEdit needs to know which to read names in; View → Traditional Edition changes it later.</translation>
    </message>
    <message>
        <source>是，繁体版(&amp;T)</source>
        <translation>Yes, &amp;Traditional</translation>
    </message>
    <message>
        <source>不，简体版(&amp;S)</source>
        <translation>No, &amp;Simplified</translation>
    </message>
    <message>
        <source>以后再说(&amp;L)</source>
        <translation>&amp;Later</translation>
    </message>
    <message>
        <source>文件类型:</source>
        <translation>Files of type:</translation>
    </message>
    <message>
        <source>这个文件所在的文件夹（例如 Program Files）需要管理员权限才能修改，不能在这里保存。是否另存为其他文件？</source>
        <translation>The folder this file is in (such as Program Files) can be changed only with administrator rights, so it cannot be saved here. Save it as another file?</translation>
    </message>
    <message>
        <source>

游戏读写的是 Windows 为它保存的副本：
%1
可以把修改另存到那里。</source>
        <translation>

The game reads and writes the copy Windows keeps for it:
%1
You can save your changes there.</translation>
    </message>
    <message>
        <source>游戏使用的不是这个文件。
它位于受保护的文件夹中，游戏在那里保存时，Windows 把修改存进了一个副本，此后游戏读取和保存的都是那个副本。修改这个文件，游戏中不会看到变化。</source>
        <translation>The game does not use this file.
It is in a protected folder: when the game saved there, Windows put the changes into a copy, and since then the game reads and saves that copy. Changes to this file will not show in the game.</translation>
    </message>
    <message>
        <source>游戏使用的副本（修改于 %1）：
%2

此文件（修改于 %3）：
%4</source>
        <translation>The game’s copy (modified %1):
%2

This file (modified %3):
%4</translation>
    </message>
    <message>
        <source>打开游戏使用的副本</source>
        <translation>Open the Game’s Copy</translation>
    </message>
    <message>
        <source>仍然打开此文件</source>
        <translation>Open This File Anyway</translation>
    </message>
    <message>
        <source>重试</source>
        <translation>Retry</translation>
    </message>
</context>
<context>
    <name>SaveReader</name>
    <message>
        <source>国家</source>
        <translation>nation</translation>
    </message>
    <message>
        <source>城市</source>
        <translation>city</translation>
    </message>
    <message>
        <source>武将</source>
        <translation>general</translation>
    </message>
    <message>
        <source>队伍</source>
        <translation>team</translation>
    </message>
    <message>
        <source>军团</source>
        <translation>army corps</translation>
    </message>
    <message>
        <source>物品前缀</source>
        <translation>item prefix</translation>
    </message>
    <message>
        <source>物品</source>
        <translation>item</translation>
    </message>
    <message>
        <source>自定义武将名</source>
        <translation>custom-name</translation>
    </message>
    <message>
        <source>记录数</source>
        <translation>record count</translation>
    </message>
    <message>
        <source>记录编号</source>
        <translation>record id</translation>
    </message>
    <message>
        <source>列表长度</source>
        <translation>list length</translation>
    </message>
    <message>
        <source>携带物品数</source>
        <translation>carried-item count</translation>
    </message>
    <message>
        <source>成员数</source>
        <translation>member count</translation>
    </message>
    <message>
        <source>文字长度</source>
        <translation>text length</translation>
    </message>
    <message>
        <source>名字编号</source>
        <translation>name id</translation>
    </message>
    <message>
        <source>名字长度</source>
        <translation>name length</translation>
    </message>
    <message>
        <source>文件在%1部分的偏移 %2 处被截断</source>
        <translation>The file is cut off inside the %1 section at offset %2</translation>
    </message>
    <message>
        <source>%1部分偏移 %2 处的%3 %4 超出范围</source>
        <translation>The %3 %4 at offset %2 of the %1 section is out of range</translation>
    </message>
    <message>
        <source>文件太短：只有 %1 字节，至少需要 %2 字节</source>
        <translation>The file is too short: %1 bytes, at least %2 are needed</translation>
    </message>
    <message>
        <source>自定义武将文件太短：只有 %1 字节，至少需要 %2 字节</source>
        <translation>The custom-general file is too short: %1 bytes, at least %2 are needed</translation>
    </message>
    <message>
        <source>存档文件太短：只有 %1 字节，至少需要 %2 字节</source>
        <translation>The save is too short: %1 bytes, at least %2 are needed</translation>
    </message>
    <message>
        <source>偏移 %1 处的国家数 %2 不是正数</source>
        <translation>The nation count %2 at offset %1 is not positive</translation>
    </message>
    <message>
        <source>在偏移 %1 之后找不到含 %2 个国家的国家部分</source>
        <translation>No nation section with %2 nations after offset %1</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>表格不是 UTF-8 编码（在第 %1 字节处）。请在电子表格中另存为“CSV UTF-8”，或另存为 .xlsx 工作簿。</source>
        <translation>The table is not UTF-8 (at byte %1). In the spreadsheet, save it as “CSV UTF-8” or as an .xlsx workbook.</translation>
    </message>
    <message>
        <source>第 %1 行有一个引号没有结束。</source>
        <translation>A quote in row %1 is never closed.</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列的单元格超过 %3 字节：这不是导出的页面，表格没有读入。</source>
        <translation>The cell in row %1, column %2 is longer than %3 bytes: this is no exported page, and the table was not read.</translation>
    </message>
    <message>
        <source>第 %1 行超过 %2 列。</source>
        <translation>Row %1 has more than %2 columns.</translation>
    </message>
    <message>
        <source>表格是空的，没有列标题。</source>
        <translation>The table is empty: it has no column titles.</translation>
    </message>
    <message>
        <source>不是 .xlsx 工作簿（文件不是 zip 格式）。CSV 表格的文件名请以 .csv 结尾。</source>
        <translation>This is not an .xlsx workbook (the file is not a zip). A CSV table&apos;s name must end in .csv.</translation>
    </message>
    <message>
        <source>工作簿太大（上限 %1 MB）。</source>
        <translation>The workbook is too large (the limit is %1 MB).</translation>
    </message>
    <message>
        <source>工作簿已损坏（%1）。</source>
        <translation>The workbook is damaged (%1).</translation>
    </message>
    <message>
        <source>不是 .xlsx 工作簿（文件不是 zip 格式，或已损坏）。</source>
        <translation>This is not an .xlsx workbook (the file is not a zip, or it is damaged).</translation>
    </message>
    <message>
        <source>工作簿中的 %1 太大（上限 %2 MB）。</source>
        <translation>%1 in the workbook is too large (the limit is %2 MB).</translation>
    </message>
    <message>
        <source>%1 无法读取</source>
        <translation>%1 cannot be read</translation>
    </message>
    <message>
        <source>工作簿中没有工作表。</source>
        <translation>The workbook has no sheet.</translation>
    </message>
    <message>
        <source>找不到第一个工作表</source>
        <translation>its first sheet is missing</translation>
    </message>
    <message>
        <source>%1 中有无效的单元格</source>
        <translation>%1 holds an invalid cell</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无法判断表格属于哪一页（%1都有这些列）。请保留更多的列再试。</source>
        <translation>Cannot tell which page the table belongs to (%1 all have these columns). Keep more columns and try again.</translation>
    </message>
    <message>
        <source>日期（%1）不是数字</source>
        <translation>a date (%1) is no number</translation>
    </message>
    <message>
        <source>逻辑值（%1）不是数字</source>
        <translation>a truth value (%1) is no number</translation>
    </message>
    <message>
        <source>错误值（%1）不是数字</source>
        <translation>an error value (%1) is no number</translation>
    </message>
    <message>
        <source>物品页的表格要对照导出时所选国家的国库：请先选定这个国家（在“物品”页上方，命令行用 --nation）。</source>
        <translation>A table of the items page is compared with the treasury of the nation chosen when it was exported: choose that nation first (above the Items page; on the command line with --nation).</translation>
    </message>
    <message>
        <source>未知的列标题</source>
        <translation>unknown column title</translation>
    </message>
    <message>
        <source>重复的列标题</source>
        <translation>repeated column title</translation>
    </message>
    <message>
        <source>表格没有“编号”列，无法对应到记录。</source>
        <translation>The table has no “编号” (ID) column: its rows cannot be matched with records.</translation>
    </message>
    <message>
        <source>第 %1 列</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>没有编号</source>
        <translation>no ID</translation>
    </message>
    <message>
        <source>编号“%1”不是整数</source>
        <translation>the ID “%1” is not a whole number</translation>
    </message>
    <message>
        <source>文件中没有编号为 %1 的记录</source>
        <translation>the file has no record with the ID %1</translation>
    </message>
    <message>
        <source>编号 %1 已在第 %2 行出现</source>
        <translation>the ID %1 is already in row %2</translation>
    </message>
    <message>
        <source>文件中有多条编号为 %1 的记录，无法确定是哪一条</source>
        <translation>the file has several records with the ID %1: which one is meant cannot be told</translation>
    </message>
    <message>
        <source>此列没有标题</source>
        <translation>this column has no title</translation>
    </message>
    <message>
        <source>此列由其他数据得出，不能修改</source>
        <translation>this column is worked out from other data and cannot be changed</translation>
    </message>
    <message>
        <source>此列的名字取自游戏的文本表，存档中不能修改</source>
        <translation>this column&apos;s names come from the game&apos;s text tables and cannot be changed in a save</translation>
    </message>
    <message>
        <source>名字是“繁体版”关闭时的读法</source>
        <translation>the name reads as with “Traditional edition” off</translation>
    </message>
    <message>
        <source>名字是“繁体版”开启时的读法</source>
        <translation>the name reads as with “Traditional edition” on</translation>
    </message>
    <message>
        <source>文件中有多条编号相同的记录，无法确定要修改哪一条</source>
        <translation>the file has several records with this ID: which one to change cannot be told</translation>
    </message>
    <message>
        <source>“%1”不是整数</source>
        <translation>“%1” is not a whole number</translation>
    </message>
    <message>
        <source>“%1”不是数字</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <source>%1 超出范围（%2 到 %3）</source>
        <translation>%1 is out of range (%2 to %3)</translation>
    </message>
    <message>
        <source>名字不能为空</source>
        <translation>a name cannot be empty</translation>
    </message>
    <message>
        <source>表格中的名字是“繁体版”开启时导出的，现在“繁体版”关闭，导入会把名字改乱。</source>
        <translation>The table&apos;s names were exported with “Traditional edition” on; it is off now, and importing would garble the names.</translation>
    </message>
    <message>
        <source>表格中的名字是“繁体版”关闭时导出的，现在“繁体版”开启，导入会把名字改乱。</source>
        <translation>The table&apos;s names were exported with “Traditional edition” off; it is on now, and importing would garble the names.</translation>
    </message>
    <message>
        <source>请加上 --traditional 再导入。</source>
        <translation> Import again with --traditional.</translation>
    </message>
    <message>
        <source>请去掉 --traditional 再导入。</source>
        <translation> Import again without --traditional.</translation>
    </message>
    <message>
        <source>请在“视图”菜单中开启“繁体版”后再导入。</source>
        <translation> Turn View → Traditional Edition on and import again.</translation>
    </message>
    <message>
        <source>请在“视图”菜单中关闭“繁体版”后再导入。</source>
        <translation> Turn View → Traditional Edition off and import again.</translation>
    </message>
</context>
<context>
    <name>ValueBox</name>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ValueRange</name>
    <message>
        <source>请输入 %1 到 %2 之间的整数。</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>%1没有数值。%2</source>
        <translation>%1 has no value. %2</translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（只能输入数字）。%3</source>
        <translation>%1: “%2” is not a number (only digits can be typed). %3</translation>
    </message>
    <message>
        <source>%1：%2 超出了这一项能保存的范围。%3</source>
        <translation>%1: %2 is more than this field can hold. %3</translation>
    </message>
</context>
</TS>
