<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW" sourcelanguage="zh_CN">
<context>
    <name>AppStrings</name>
    <message>
        <source>就绪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TarnEdit 存档文件 (*.sav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>所有文件 (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档文件(*.sav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开Tarn存档文件或自建武将文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建新文档
新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开现有文档
打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存活动文档
保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用新名称保存活动文档
另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印活动文档
打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制选定内容并将其放到剪贴板上
复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切选定内容并将其放到剪贴板上
剪切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>插入剪贴板内容
粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤消上一操作
撤消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>恢复上次撤消的操作
重做</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示程序信息、版本号和版权
关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出应用程序；提示保存文档
退出</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换到下一个窗口窗格
下一窗格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换回上一个窗口窗格
上一窗格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示或隐藏工具栏
切换工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示或隐藏状态栏
切换状态栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把在电子表格中修改过的 CSV 文件或 .xlsx 工作簿导入到打开的文件
从表格导入修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示或隐藏历史记录：单击一步即回到那一步
历史记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择游戏的安装文件夹，从中读取名称表
游戏目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开此文档</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BackgroundWork</name>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在取消……</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>组件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>版本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>许可证</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于 TarnEdit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TarnEdit %1 版</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>许可(&amp;L)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>本程序使用的第三方组件（按“许可”查看各自的许可全文）：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCityEditDialog</name>
    <message>
        <source>人口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>民心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金钱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>防御</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预备兵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>城市修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGeneralEditDialog</name>
    <message>
        <source>武力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大体力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大技力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>义理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>士气</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>士兵数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>忠诚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功勋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经验</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>胜利场数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>失败场数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初始体力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初始技力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>扇</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>刀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>枪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>弓</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元帅</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>个人</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兵种</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阵型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将技</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>军师技</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>女</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>男</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>汉族</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>匈奴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>南蛮</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>倭国</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>妖魔</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>性别</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>种族</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>头像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将造型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event造型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>官职</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前兵种</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专有必杀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐骑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>道具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技能</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>旗号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1等共%2名武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值无效</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将修改</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CInputGeneralDialog</name>
    <message>
        <source>导入新武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLicenseDlg</name>
    <message>
        <source>许可</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>许可证全文：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CListCtrlEx</name>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>国家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>城市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>部队</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值无效</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>打开(&amp;O)...	Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存(&amp;S)	Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从表格导入修改(&amp;I)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制(&amp;C)	Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴(&amp;P)	Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导入新武将(&amp;I)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史记录(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>繁体版(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输出(&amp;O)	Ctrl+Shift+E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>游戏目录(&amp;G)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于 TarnEdit(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打印</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一窗格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一窗格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>增加</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言/Language(&amp;L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>历史记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;打开时&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销(&amp;U)	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>撤销 %1(&amp;U)	Ctrl+Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做(&amp;R)	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重做 %1(&amp;R)	Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最近的文件</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CNationEditDialog</name>
    <message>
        <source>君主</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>国家修改 — %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPageFilterBar</name>
    <message>
        <source>筛选</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入名字或数字</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTableImportDialog</name>
    <message>
        <source>行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字段</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>原因</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>……另有 %1 处</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格“%1”中有 %2 处修改不能导入，文件没有改动：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格“%1”将修改%2页的 %3 项（%4 条记录）。按“确定”写入，可在“编辑”菜单中撤销。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从表格导入修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTarnEditApp</name>
    <message>
        <source>文件夹“%1”中没有游戏的文本表（city.txt、GeneralName.txt 等）。
请选择游戏的安装文件夹。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存设置：不能写入“%1”。
本次运行中设置仍然有效，但下次启动时不会保留。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTarnEditDoc</name>
    <message>
        <source>无法保存文件“%1”。
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTarnEditView</name>
    <message>
        <source>页面</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>共 %n 行</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>共 %1 行，显示 %2 行，已选 %3 行</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法输出到文件“%1”。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>正在读取表格“%1”……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法从表格“%1”导入修改。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格“%1”与打开的文件相同，没有要修改的内容。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自建武将文件最多只能有 %1 名武将。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有导入任何武将：所选的 %1 名都放不下。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已导入 %1 名武将，另有 %2 名没有导入：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTeamEditDialog</name>
    <message>
        <source>队伍成员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可加入的武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加入(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移出(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍修改 — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍成员 %1/%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>可加入的武将 %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把右边选中的武将加入队伍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍已有 %1 名成员，先移出一名才能加入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可加入的武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先在右边的列表中选一名武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把左边选中的成员移出队伍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍至少要有 %1 名成员</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>先在左边的列表中选一名成员</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CThingListCtrl</name>
    <message>
        <source>国库数量仅供查看</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CThingNationBar</name>
    <message>
        <source>国家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择国家，查看其国库</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>城市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>君主</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>人口</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>民心</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金钱</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>防御</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开发</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预备兵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>俘虏数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在野武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>姓名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>智力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>体力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大体力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>技力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最大技力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>义理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>相性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>士气</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>忠诚</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>功勋</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等级</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初始体力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>初始技力</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>头像</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>造型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>官爵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>专用必杀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武器</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐骑</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>道具</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>城市数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>国库物品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数量</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>属性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兵种</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>经验</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogButtons</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditSteps</name>
    <message numerus="yes">
        <source>表格修改 %n 项</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>增加武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 名武将</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>修改队伍成员</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>导入 %n 名武将</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个国家</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 座城市</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 支队伍</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>修改 %n 个军团</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>更换君主</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴城市</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIO</name>
    <message>
        <source>无法写入备份文件“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取“%1”来做备份：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法为“%1”做备份：它不是普通文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>目标是一个目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>它不是普通文件（例如管道或设备），不能替换</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法覆盖“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件是只读的（没有写入权限）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法在目录“%1”中创建临时文件：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法设置临时文件的权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写入临时文件失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法把临时文件写入磁盘</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取临时文件的信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法用新文件替换“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”不是普通文件（而是管道、设备或文件夹），不能读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取文件“%1”：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”太大，不是存档文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建临时文件：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入临时文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有权限</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件或目录不存在</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路径中有一项不是目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>磁盘空间不足</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超出磁盘配额</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件系统只读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>路径太长</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>输入输出错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件超出大小限制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不能跨文件系统改名</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LicenseNotices</name>
    <message>
        <source>本程序是自由软件：你可以依照自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由你选择）任何更新的版本（GPL-3.0-or-later）再发布和修改它。
发布本程序是希望它有用，但不提供任何担保，甚至不担保适销性或适用于某一特定目的。详见 GNU 通用公共许可证（按“许可”查看全文）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameText</name>
    <message>
        <source>制表符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>换行符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回车符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>控制字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1不是有效的文字。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1中有%2（%3）。名字中不能有制表符、换行符等控制字符。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1只有空格，看上去是空的，不能这样保存。请输入名字。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1中的字符“%2”（%3）无法保存：文件使用的 %4 编码中没有这个字符。请换用其他字。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1太长：保存后占 %2 字节，最多只能 %3 字节（一个汉字占 2 字节）。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pages</name>
    <message>
        <source>国家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>城市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>军团</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompts</name>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件“%1”。
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是否保存对“%1”的更改？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不保存(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找范围:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件名(&amp;N):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件类型(&amp;T):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本文件(*.TXT);;CSV 文件(*.csv);;Excel 工作簿(*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>从表格导入修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格文件(*.csv *.xlsx);;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已被其他程序修改，是否重新载入？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重新载入(&amp;R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不载入(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件已被其他程序修改。您尚未保存的更改仍保留在编辑器中；保存时会先询问是否覆盖磁盘上的新文件。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件在打开后已被其他程序（例如游戏）修改。保存将覆盖磁盘上的新内容。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>覆盖</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件是只读的（您没有写入它的权限），不能覆盖。是否另存为其他文件？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在程序所在的文件夹中找不到游戏的文本表（city.txt、GeneralName.txt 等），没有它们，武将、城市、物品等名称只能显示为“未知”。

请选择游戏的安装文件夹。TarnEdit 会记住它，以后可在“视图 → 游戏目录...”中更改。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>程序所在的文件夹：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择文件夹(&amp;C)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>暂不选择</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择游戏文件夹（含 city.txt 等文本表）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveReader</name>
    <message>
        <source>国家</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>城市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>武将</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>队伍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>军团</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品前缀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义武将名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>记录编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>列表长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>携带物品数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>成员数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名字编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名字长度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件在%1部分的偏移 %2 处被截断</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1部分偏移 %2 处的%3 %4 超出范围</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件太短：只有 %1 字节，至少需要 %2 字节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义武将文件太短：只有 %1 字节，至少需要 %2 字节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存档文件太短：只有 %1 字节，至少需要 %2 字节</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>偏移 %1 处的国家数 %2 不是正数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在偏移 %1 之后找不到含 %2 个国家的国家部分</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>表格不是 UTF-8 编码（在第 %1 字节处）。请在电子表格中另存为“CSV UTF-8”，或另存为 .xlsx 工作簿。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行有一个引号没有结束。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列的单元格超过 %3 字节：这不是导出的页面，表格没有读入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 行超过 %2 列。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格是空的，没有列标题。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是 .xlsx 工作簿（文件不是 zip 格式）。CSV 表格的文件名请以 .csv 结尾。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿太大（上限 %1 MB）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿已损坏（%1）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是 .xlsx 工作簿（文件不是 zip 格式，或已损坏）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿中的 %1 太大（上限 %2 MB）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 无法读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工作簿中没有工作表。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>找不到第一个工作表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 中有无效的单元格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>、</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法判断表格属于哪一页（%1都有这些列）。请保留更多的列再试。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日期（%1）不是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>逻辑值（%1）不是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>错误值（%1）不是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>物品页的表格要对照导出时所选国家的国库：请先选定这个国家（在“物品”页上方，命令行用 --nation）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知的列标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>重复的列标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格没有“编号”列，无法对应到记录。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第 %1 列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有编号</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编号“%1”不是整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中没有编号为 %1 的记录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编号 %1 已在第 %2 行出现</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中有多条编号为 %1 的记录，无法确定是哪一条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此列没有标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此列由其他数据得出，不能修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>此列的名字取自游戏的文本表，存档中不能修改</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名字是“繁体版”关闭时的读法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名字是“繁体版”开启时的读法</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件中有多条编号相同的记录，无法确定要修改哪一条</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”不是整数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”不是数字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 超出范围（%2 到 %3）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名字不能为空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格中的名字是“繁体版”开启时导出的，现在“繁体版”关闭，导入会把名字改乱。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表格中的名字是“繁体版”关闭时导出的，现在“繁体版”开启，导入会把名字改乱。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请加上 --traditional 再导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请去掉 --traditional 再导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请在“视图”菜单中开启“繁体版”后再导入。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>请在“视图”菜单中关闭“繁体版”后再导入。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueBox</name>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ValueRange</name>
    <message>
        <source>请输入 %1 到 %2 之间的整数。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1没有数值。%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：“%2”不是数字（只能输入数字）。%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：%2 超出了这一项能保存的范围。%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
