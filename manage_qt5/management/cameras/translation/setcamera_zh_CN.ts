<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CCameraInfo</name>
    <message>
        <source>Select Camera</source>
        <translation>选择摄像机</translation>
    </message>
    <message>
        <source>&lt;p&gt;Expansion hardware device, and select then cameras one by one to adjust the video settings.&lt;br&gt;								Camera settings are stored in the camera as soon as they are changed.&lt;br&gt;								Exiting this wizard before it is completed will not undo these changes.&lt;/p&gt;</source>
        <translation>&lt;p&gt;展开硬件设备，然后逐个选择摄像机以调整视频设置。&lt;br&gt;								摄像机设置一经更改即保存到摄像机中。&lt;br&gt;								在完成之前退出此向导不会撤销这些更改。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Video settings and preview</source>
        <translation>视频设置和预览</translation>
    </message>
    <message>
        <source>To access the video settings for this camera click the below button.</source>
        <translation>单击下面的按钮以访问此摄像机的视频设置。</translation>
    </message>
    <message>
        <source>Open Settings Dialog...</source>
        <translation>打开设置对话框...</translation>
    </message>
</context>
<context>
    <name>CRecordSet</name>
    <message>
        <source>&lt;P&gt;&amp;nbsp;&amp;nbsp;Select recording and archiving path for each camera. 								If you select other paths than the current paths of the cameras,&lt;br&gt;								&amp;nbsp;&amp;nbsp;what to do with any existing re cordings when the wizard finishes.&lt;/p&gt;</source>
        <translation>&lt;P&gt;&amp;nbsp;&amp;nbsp;为每台摄像机选择录像路径和归档路径。								如果选择了与摄像机当前路径不同的路径，&lt;br&gt;								&amp;nbsp;&amp;nbsp;请确定向导完成时如何处理已有的录像。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Recording Path</source>
        <translation>录像路径</translation>
    </message>
    <message>
        <source>Archiving Path</source>
        <translation>归档路径</translation>
    </message>
    <message>
        <source>Recording stream</source>
        <translation>录像码流</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>保留时间</translation>
    </message>
    <message>
        <source>Template-&gt;</source>
        <translation>模板-&gt;</translation>
    </message>
    <message>
        <source>Apply
Template</source>
        <translation>应用
模板</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Recording and archiving</source>
        <translation>录像和归档</translation>
    </message>
</context>
<context>
    <name>CSetCamera</name>
    <message>
        <source>Configure Video and Recording</source>
        <translation>配置视频和录像</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;Configure Video and Recording&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;span style=&quot;font-size: 18px;font-weight:bold;&quot;&gt;配置视频和录像&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Running this wizard will configure the following&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Video quality&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Online schedule&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Live and recording frame rate&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Record path&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Archived schedules and path&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.Retention time (recording storage period)&lt;/p&gt;</source>
        <translation>&lt;p&gt;运行此向导将配置以下内容&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.视频质量&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.在线计划&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.实时和录像帧率&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.录像路径&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.归档计划和路径&lt;br&gt;
					  &amp;nbsp;&amp;nbsp;&amp;nbsp;.保留时间（录像存储期限）&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CStorageInfo</name>
    <message>
        <source>&lt;P&gt;&amp;nbsp;&amp;nbsp;Select liveand recording frame rate for each camera.&lt;br&gt;								&amp;nbsp;&amp;nbsp;Select pre- and post- recording and length if recording on video motion detection.&lt;/p&gt;</source>
        <translation>&lt;P&gt;&amp;nbsp;&amp;nbsp;为每台摄像机选择实时和录像帧率。&lt;br&gt;								&amp;nbsp;&amp;nbsp;如果按视频移动侦测录像，请选择预录和后录及其时长。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Record on</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Pre-recording</source>
        <translation>预录</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Post-recording</source>
        <translation>后录</translation>
    </message>
    <message>
        <source>Template-&gt;</source>
        <translation>模板-&gt;</translation>
    </message>
    <message>
        <source>Apply
Template</source>
        <translation>应用
模板</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>Pre-
recording</source>
        <translation>预录</translation>
    </message>
    <message>
        <source>Post-
recording</source>
        <translation>后录</translation>
    </message>
    <message>
        <source>Live and recording settings</source>
        <translation>实时和录像设置</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CTemplateTables</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apply template on selected cameras:</source>
        <translation>将模板应用于所选摄像机：</translation>
    </message>
</context>
</TS>
