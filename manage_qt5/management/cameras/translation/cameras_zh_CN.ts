<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAllStorageSet</name>
    <message>
        <source>Recording and Storage Properties</source>
        <translation>录像和存储属性</translation>
    </message>
    <message>
        <source>Recording and Archiving Paths</source>
        <translation>录像和归档路径</translation>
    </message>
    <message>
        <source>Video Recording</source>
        <translation>视频录像</translation>
    </message>
    <message>
        <source>Storage Information</source>
        <translation>存储信息</translation>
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
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
</context>
<context>
    <name>CCameraDelegate</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>CCameraProperties</name>
    <message>
        <source>Camera Properties</source>
        <translation>摄像机属性</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>常规设置</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Recording and Archiving Paths</source>
        <translation>录像和归档路径</translation>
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
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>文件夹名称过长，无法保存：%1</translation>
    </message>
</context>
<context>
    <name>CCameraSet</name>
    <message>
        <source>Camera Settings Summary:</source>
        <translation>摄像机设置摘要：</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>Record On</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>保留时间</translation>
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
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>您已更改配置。是否保存更改并应用到系统？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>文件夹名称过长，无法保存：%1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Database error modify storage failure!</source>
        <translation>数据库错误，修改存储失败！</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>服务器错误，请重启服务器！</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>连接数据库失败</translation>
    </message>
    <message>
        <source>The stored settings could not be read.</source>
        <translation>无法读取已保存的设置。</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>未保存任何内容。</translation>
    </message>
    <message>
        <source>No recording settings are stored for this camera.</source>
        <translation>此摄像机没有已保存的录像设置。</translation>
    </message>
</context>
<context>
    <name>CCameraStorageInfo</name>
    <message>
        <source>Camera Summary:</source>
        <translation>摄像机摘要：</translation>
    </message>
    <message>
        <source>Camera Name</source>
        <translation>摄像机名称</translation>
    </message>
    <message>
        <source>Record On</source>
        <translation>录像方式</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>计划</translation>
    </message>
    <message>
        <source>Retention Time</source>
        <translation>保留时间</translation>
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
        <source>Storage Usage Summary:</source>
        <translation>存储使用摘要：</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Drive
Size</source>
        <translation>驱动器
大小</translation>
    </message>
    <message>
        <source>Other
Data</source>
        <translation>其他
数据</translation>
    </message>
    <message>
        <source>Free
Space</source>
        <translation>可用
空间</translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation>图例：</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>可用空间</translation>
    </message>
    <message>
        <source>Other space</source>
        <translation>其他空间</translation>
    </message>
    <message>
        <source>Archiving Times</source>
        <translation>归档时间</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>You can only set maximum 5!</source>
        <translation>最多只能设置 5 个！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>This operation will consume a lot of computer resources, please exercise caution</source>
        <translation>此操作将消耗大量计算机资源，请谨慎操作</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The minimum interval of 3 hours</source>
        <translation>最小间隔为 3 小时</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>You have made changes to the configuration. Save the changes to apply them to the system?</source>
        <translation>您已更改配置。是否保存更改并应用到系统？</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>文件夹名称过长，无法保存：%1</translation>
    </message>
    <message>
        <source>Database error, </source>
        <translation>数据库错误，</translation>
    </message>
    <message>
        <source>modify storage </source>
        <translation>修改存储 </translation>
    </message>
    <message>
        <source>,delete Archive </source>
        <translation>，删除归档 </translation>
    </message>
    <message>
        <source>,add Archive </source>
        <translation>，添加归档 </translation>
    </message>
    <message>
        <source>failure!</source>
        <translation>失败！</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>服务器错误，请重启服务器！</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>未保存任何内容。</translation>
    </message>
    <message>
        <source>Connect to the database fails</source>
        <translation>连接数据库失败</translation>
    </message>
    <message>
        <source>The stored settings could not be read.</source>
        <translation>无法读取已保存的设置。</translation>
    </message>
</context>
<context>
    <name>CCameraStorageModel</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Template-&gt;</source>
        <translation>模板-&gt;</translation>
    </message>
</context>
<context>
    <name>CGeneral</name>
    <message>
        <source>General camera settings</source>
        <translation>摄像机常规设置</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>启用：</translation>
    </message>
    <message>
        <source>Camera name:</source>
        <translation>摄像机名称：</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Name already exists, modify the invalid!</source>
        <translation>名称已存在，修改无效！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Have exceeded the maximum number of channels supported, please disable other channels</source>
        <translation>已超过支持的最大通道数，请禁用其他通道</translation>
    </message>
    <message>
        <source>Database error, the name cannot be checked!</source>
        <translation>数据库错误，无法检查名称！</translation>
    </message>
</context>
<context>
    <name>CHardInfo</name>
    <message>
        <source>Drive</source>
        <translation>驱动器</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Drive
Size</source>
        <translation>驱动器
大小</translation>
    </message>
    <message>
        <source>Other
Data</source>
        <translation>其他
数据</translation>
    </message>
    <message>
        <source>Free
Space</source>
        <translation>可用
空间</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>图例</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>可用空间</translation>
    </message>
    <message>
        <source>Other space</source>
        <translation>其他空间</translation>
    </message>
    <message>
        <source>Storage information</source>
        <translation>存储信息</translation>
    </message>
    <message>
        <source>Drive Size - %1 GB</source>
        <translation>驱动器大小 - %1 GB</translation>
    </message>
</context>
<context>
    <name>CRADelegate</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>CRAModel</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>CRAPathSet</name>
    <message>
        <source>Recording settings</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Delete Record</source>
        <translation>删除录像</translation>
    </message>
    <message>
        <source>Delete Archives</source>
        <translation>删除归档</translation>
    </message>
    <message>
        <source>Retention time:</source>
        <translation>保留时间：</translation>
    </message>
    <message>
        <source>Recording path:</source>
        <translation>录像路径：</translation>
    </message>
    <message>
        <source>Archiving path:</source>
        <translation>归档路径：</translation>
    </message>
    <message>
        <source>Select Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>It is recording or file does not exist, part delete failed</source>
        <translation>正在录像或文件不存在，部分删除失败</translation>
    </message>
    <message>
        <source>It is Archiving or file does not exist, part delete failed</source>
        <translation>正在归档或文件不存在，部分删除失败</translation>
    </message>
    <message>
        <source>This operation is not reversible, confirm the deletion?</source>
        <translation>此操作不可恢复，确认删除吗？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>CRecordAndArchive</name>
    <message>
        <source>Template-&gt;</source>
        <translation>模板-&gt;</translation>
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
        <source>Recording</source>
        <translation>录像</translation>
    </message>
</context>
<context>
    <name>CRecordProperties</name>
    <message>
        <source>Recording</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Recording settings</source>
        <translation>录像设置</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Conditionally</source>
        <translation>按条件</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Timer recording</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Enable pre-recording</source>
        <translation>启用预录像</translation>
    </message>
    <message>
        <source>enable post-recording</source>
        <translation>启用录像后延时</translation>
    </message>
    <message numerus="yes">
        <source>second(s)</source>
        <translation>
            <numerusform>秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>CVRDelegate</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>CVRModel</name>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>CVideoRecord</name>
    <message>
        <source>Template-&gt;</source>
        <translation>模板-&gt;</translation>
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
        <source>Pre-
recording</source>
        <translation>预录像</translation>
    </message>
    <message>
        <source>Second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Post-
recording</source>
        <translation>录像后
延时</translation>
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
        <source>Video recording</source>
        <translation>视频录像</translation>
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
    <name>CVideoRecordModel</name>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>CameraPropertiesRules</name>
    <message>
        <source>Database error </source>
        <translation>数据库错误 </translation>
    </message>
    <message>
        <source>Database error modify storage failure!</source>
        <translation>数据库错误，修改存储失败！</translation>
    </message>
    <message>
        <source>,modify storage</source>
        <translation>，修改存储</translation>
    </message>
    <message>
        <source>,modify device device</source>
        <translation>，修改设备</translation>
    </message>
    <message>
        <source> failure!</source>
        <translation> 失败！</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>服务器错误，请重启服务器！</translation>
    </message>
    <message>
        <source>Nothing was saved.</source>
        <translation>未保存任何内容。</translation>
    </message>
</context>
<context>
    <name>CameraRecords</name>
    <message>
        <source>ALWAYS</source>
        <translation>全天</translation>
    </message>
</context>
<context>
    <name>CameraTexts</name>
    <message>
        <source>Always</source>
        <translation>始终</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>从不</translation>
    </message>
    <message>
        <source>Motion detection</source>
        <translation>移动侦测</translation>
    </message>
    <message>
        <source>Timer recording</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Main stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Sub stream</source>
        <translation>子码流</translation>
    </message>
    <message>
        <source>Third stream</source>
        <translation>第三码流</translation>
    </message>
    <message numerus="yes">
        <source>Day(s)</source>
        <translation>
            <numerusform>天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hour(s)</source>
        <translation>
            <numerusform>小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Minute(s)</source>
        <translation>
            <numerusform>分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Day(s)</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Minute(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FolderCheck</name>
    <message>
        <source>The disk of this path is full!</source>
        <translation>此路径所在的磁盘已满！</translation>
    </message>
    <message>
        <source>You do not have permission to operate this path!</source>
        <translation>您没有操作此路径的权限！</translation>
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
    <name>MissingSchedule</name>
    <message>
        <source>%1: recording on motion or by timer needs a schedule. Without one the camera does not record. Save anyway?</source>
        <translation>%1：移动侦测录像或定时录像需要录像计划。没有计划，摄像机不会录像。仍然保存吗？</translation>
    </message>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>The schedule &quot;%1&quot; is not stored.</source>
        <translation>录像计划“%1”不存在。</translation>
    </message>
</context>
<context>
    <name>StorageSave</name>
    <message>
        <source>Orvel</source>
        <translation>Orvel</translation>
    </message>
    <message>
        <source>Database error, modify storage failure!</source>
        <translation>数据库错误，修改存储失败！</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>The folder name is too long to be stored: %1</source>
        <translation>文件夹名称过长，无法保存：%1</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>服务器错误，请重启服务器！</translation>
    </message>
</context>
<context>
    <name>TemplateRows</name>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Set all template values on selected cameras:</source>
        <translation>将全部模板值应用到所选摄像机：</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
</context>
<context>
    <name>CameraRead</name>
    <message>
        <source>The camera settings could not be read!</source>
        <translation>无法读取摄像机设置！</translation>
    </message>
    <message>
        <source>The database cannot be reached.</source>
        <translation>无法连接数据库。</translation>
    </message>
    <message>
        <source>The camera is no longer stored.</source>
        <translation>该摄像机已不存在。</translation>
    </message>
</context>
</TS>
