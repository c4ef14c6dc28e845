<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CLabel</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CScheduleSet</name>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
</context>
<context>
    <name>CTimetable</name>
    <message>
        <source>Online Period</source>
        <translation>在线时段</translation>
    </message>
    <message>
        <source>Record Period</source>
        <translation>录像时段</translation>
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
        <source>Schedule Properties - %1</source>
        <translation>计划属性 - %1</translation>
    </message>
    <message>
        <source>Schedule Properties</source>
        <translation>计划属性</translation>
    </message>
    <message>
        <source>Online schedule</source>
        <translation>在线计划</translation>
    </message>
    <message>
        <source>Record schedule</source>
        <translation>录像计划</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Manual events</source>
        <translation>手动事件</translation>
    </message>
    <message>
        <source>Hardware input events</source>
        <translation>硬件输入事件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Start event:</source>
        <translation>开始事件：</translation>
    </message>
    <message>
        <source>Stop event:</source>
        <translation>停止事件：</translation>
    </message>
    <message>
        <source>Online schedule:</source>
        <translation>在线计划：</translation>
    </message>
    <message>
        <source>Record schedule:</source>
        <translation>录像计划：</translation>
    </message>
    <message>
        <source>Set camera to start/stop on time</source>
        <translation>按时间启动/停止摄像机</translation>
    </message>
    <message>
        <source>Set camera to start/stop on event</source>
        <translation>按事件启动/停止摄像机</translation>
    </message>
    <message>
        <source>Schedule legend:</source>
        <translation>计划图例：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>星期一</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>星期二</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>星期三</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>星期四</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>星期五</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>星期六</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>星期日</translation>
    </message>
    <message>
        <source>Set Period</source>
        <translation>设置时段</translation>
    </message>
    <message>
        <source>Change Period</source>
        <translation>修改时段</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>星期：</translation>
    </message>
    <message>
        <source>Add new...</source>
        <translation>新增...</translation>
    </message>
    <message>
        <source>ALWAYS</source>
        <translation>始终</translation>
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
        <source>The schedule has too many periods to be stored. Remove some periods first.</source>
        <translation>该计划的时段过多，无法保存。请先删除一些时段。</translation>
    </message>
    <message>
        <source>Add profile</source>
        <translation>添加配置</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>名称已存在</translation>
    </message>
    <message>
        <source>Start time can not be less than the end time, and the interval can not be less than 5 minutes</source>
        <translation>结束时间必须晚于开始时间，且间隔不能少于 5 分钟</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Rename profile</source>
        <translation>重命名配置</translation>
    </message>
    <message>
        <source>Rename the schedule failed!</source>
        <translation>重命名计划失败！</translation>
    </message>
    <message>
        <source>Delete schedule failed!</source>
        <translation>删除计划失败！</translation>
    </message>
    <message>
        <source>Schedule is in use, you can not delete</source>
        <translation>计划正在使用中，不能删除</translation>
    </message>
    <message>
        <source>Are you sure to delete the current schedule?</source>
        <translation>确定要删除当前计划吗？</translation>
    </message>
    <message>
        <source>Invalid modify,Connect to the database fails!</source>
        <translation>修改无效，连接数据库失败！</translation>
    </message>
    <message>
        <source>Database error modify Schedule failure!</source>
        <translation>数据库错误，修改计划失败！</translation>
    </message>
    <message>
        <source>Server error, restart the server!</source>
        <translation>服务器错误，将重启服务器！</translation>
    </message>
    <message>
        <source>The service %1 could not be stopped, so it was not started again.</source>
        <translation>无法停止服务 %1，因此未重新启动它。</translation>
    </message>
    <message>
        <source>The service %1 was stopped but could not be started again.</source>
        <translation>服务 %1 已停止，但无法再次启动。</translation>
    </message>
    <message>
        <source>The schedule %1 was removed elsewhere; its changes were not saved.</source>
        <translation>计划 %1 已在别处被删除；其更改未保存。</translation>
    </message>
</context>
<context>
    <name>ScheduleNameRules</name>
    <message>
        <source>A schedule name cannot begin or end with a space.</source>
        <translation>计划名称不能以空格开头或结尾。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a command of the schedule lists and cannot be a schedule name.</source>
        <translation>&quot;%1&quot; 是计划列表中的命令，不能用作计划名称。</translation>
    </message>
</context>
</TS>
