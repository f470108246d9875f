-- The diary database template: three tables, the help entry, the default
-- user and a skin row that the program never reads. make_template runs these
-- statements in order and binds :help_page (text), :mood_picture and
-- :weather_picture (bytes) from the files it is given.

CREATE TABLE rj (
    编号 INTEGER PRIMARY KEY AUTOINCREMENT,
    标题 TEXT,
    日期 TEXT,
    背景颜色 TEXT,
    内容 TEXT,
    表情 BLOB,
    天气 BLOB
);

CREATE TABLE 用户 (
    编号 INTEGER PRIMARY KEY AUTOINCREMENT,
    用户名 TEXT,
    密码 TEXT
);

CREATE TABLE 背景皮肤 (
    编号 INTEGER PRIMARY KEY AUTOINCREMENT,
    背景皮肤 TEXT,
    备注 TEXT,
    备注1 TEXT,
    备注2 TEXT,
    备注3 TEXT,
    备注4 TEXT,
    备注5 TEXT
);

-- 背景颜色 holds the entry's music path; the help entry has none.
INSERT INTO rj (编号, 标题, 日期, 背景颜色, 内容, 表情, 天气)
VALUES (539, '砚舟日记帮助', '2009-1-24', '', :help_page, :mood_picture, :weather_picture);

-- 密码 is the lowercase hex MD5 of the GBK bytes of the default password "8".
INSERT INTO 用户 (编号, 用户名, 密码)
VALUES (22, '砚舟', 'c9f0f895fb98ab9159f51fd0297e236d');

INSERT INTO 背景皮肤 (编号, 背景皮肤, 备注, 备注1)
VALUES (22, 'C:\Program Files\1\皮肤图片\0.jpg', '缩放', '16054775');

-- The last numbers used, so the first entry saved into a fresh file gets 544.
UPDATE sqlite_sequence SET seq = 543 WHERE name = 'rj';
UPDATE sqlite_sequence SET seq = 24 WHERE name = '用户';
UPDATE sqlite_sequence SET seq = 22 WHERE name = '背景皮肤';
