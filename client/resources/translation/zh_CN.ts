<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlarmModel</name>
    <message>
        <source>ID</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Processing Status</source>
        <translation>处理状态</translation>
    </message>
    <message>
        <source>Alarm Type</source>
        <translation>报警类型</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>报警时间</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Video loss</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Alarm input</source>
        <translation>报警输入</translation>
    </message>
    <message>
        <source>Disk error</source>
        <translation>磁盘错误</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>报警 %1</translation>
    </message>
    <message>
        <source>Unsettled</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>误报</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
</context>
<context>
    <name>AlarmProcessWidget</name>
    <message>
        <source>Alarm Process</source>
        <translation>报警处理</translation>
    </message>
    <message>
        <source>Settled</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>Unsettled</source>
        <translation>未处理</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理中</translation>
    </message>
    <message>
        <source>Mistake</source>
        <translation>误报</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Process Idea</source>
        <translation>处理意见</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Callapse</source>
        <translation>收起</translation>
    </message>
</context>
<context>
    <name>Alertdesk</name>
    <message>
        <source>Show Linkage Window</source>
        <translation>显示联动窗口</translation>
    </message>
    <message>
        <source>Show Suspension Window</source>
        <translation>显示悬浮窗口</translation>
    </message>
    <message>
        <source>Pause Refreshing</source>
        <translation>暂停刷新</translation>
    </message>
    <message>
        <source>Unsettled/Settled</source>
        <translation>未处理/已处理</translation>
    </message>
</context>
<context>
    <name>LkToolBar</name>
    <message>
        <source>Live</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>管理</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>LkToolBarAdmin</name>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Views</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
</context>
<context>
    <name>LkToolBarHelp</name>
    <message>
        <source>Program</source>
        <translation>程序</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
</context>
<context>
    <name>LkToolBarLive</name>
    <message>
        <source>View Option</source>
        <translation>视图选项</translation>
    </message>
    <message>
        <source>Carousel</source>
        <translation>轮巡</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>画面尺寸</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1倍</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2倍</translation>
    </message>
    <message>
        <source>3x</source>
        <translation>3倍</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>布局</translation>
    </message>
    <message numerus="yes">
        <source>%n camera(s)</source>
        <translation>
            <numerusform>%n个摄像机</numerusform>
        </translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>CloseAll</source>
        <translation>全部关闭</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Timeline</source>
        <translation>时间轴</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Far focus</source>
        <translation>远焦</translation>
    </message>
    <message>
        <source>Near focus</source>
        <translation>近焦</translation>
    </message>
    <message>
        <source>Iris close</source>
        <translation>光圈关</translation>
    </message>
    <message>
        <source>Iris open</source>
        <translation>光圈开</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>OpenAll</source>
        <translation>全部打开</translation>
    </message>
</context>
<context>
    <name>LkToolBarRecorded</name>
    <message>
        <source>Position</source>
        <translation>定位</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>上午</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>下午</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>跳转</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>画面尺寸</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>1x</source>
        <translation>1倍</translation>
    </message>
    <message>
        <source>2x</source>
        <translation>2倍</translation>
    </message>
    <message>
        <source>3x</source>
        <translation>3倍</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Search Options</source>
        <translation>搜索选项</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Orvel Lookout</source>
        <translation>Orvel Lookout</translation>
    </message>
    <message>
        <source>View %1</source>
        <translation>视图 %1</translation>
    </message>
    <message>
        <source>View %1: no camera</source>
        <translation>视图 %1：无摄像机</translation>
    </message>
    <message>
        <source>No notification yet.</source>
        <translation>尚无通知。</translation>
    </message>
    <message>
        <source>&amp;Client</source>
        <translation>客户端(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>重新启动(&amp;R)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Orvel Lookout - %1</source>
        <translation>Orvel Lookout - %1</translation>
    </message>
    <message>
        <source>Export requested</source>
        <translation>已请求导出</translation>
    </message>
    <message>
        <source>Tab changed to %1</source>
        <translation>页签已切换到 %1</translation>
    </message>
    <message>
        <source>Tab changed</source>
        <translation>页签已切换</translation>
    </message>
    <message>
        <source>View mode: carousel</source>
        <translation>视图模式：轮巡</translation>
    </message>
    <message>
        <source>View mode: full screen</source>
        <translation>视图模式：全屏</translation>
    </message>
    <message>
        <source>View mode</source>
        <translation>视图模式</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>PTZ %1 pressed at speed %2</source>
        <translation>云台 %1 按下，速度 %2</translation>
    </message>
    <message>
        <source>PTZ %1 released at speed %2</source>
        <translation>云台 %1 松开，速度 %2</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>命令</translation>
    </message>
    <message>
        <source>Command 1: image size %1</source>
        <translation>命令 1：画面尺寸 %1</translation>
    </message>
    <message>
        <source>Command 2: layout %1</source>
        <translation>命令 2：布局 %1</translation>
    </message>
    <message>
        <source>Command 12: go to %1</source>
        <translation>命令 12：跳转到 %1</translation>
    </message>
    <message>
        <source>Command %1</source>
        <translation>命令 %1</translation>
    </message>
    <message>
        <source>Notification %1</source>
        <translation>通知 %1</translation>
    </message>
</context>
<context>
    <name>VideoWnd</name>
    <message>
        <source>The camera is switched off</source>
        <translation>摄像机已关闭</translation>
    </message>
    <message>
        <source>No video (%1)</source>
        <translation>无视频（%1）</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Live view - %1</source>
        <translation>实时预览 - %1</translation>
    </message>
</context>
</TS>
