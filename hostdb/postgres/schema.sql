-- Host database on PostgreSQL: the four schemas, dual in public, the two
-- sequences. Days are date, date-times timestamp (without time zone),
-- amounts numeric(15,2). Foreign keys only within one schema, as on SQLite.
--
-- Scratch tables (key lists, staging, divergences, host parameters,
-- accounting inconsistencies) belong to the connection that wrote them:
-- the rows live in a base table "<name>_sessao" tagged with the backend's
-- pid, and the public name is a view of this connection's rows that
-- accepts insert, update and delete. Like the temporary tables they stand
-- for, they are not logged: a server crash ends every connection, and
-- with them everything these tables hold.

create schema orvex;
create schema orvex_fis;
create schema orvex_ger;
create schema orvex_fin;

create table public.dual (dummy varchar(1) not null default 'X');
insert into public.dual (dummy) values ('X');

-- orvex -------------------------------------------------------------------

create table orvex.config_orvex (
    data_inicio_conciliacao date,
    plano_contas_unificado  integer not null default 0
);

create unlogged table orvex.orvex_session_sessao (
    sessao  integer not null default pg_backend_pid(),
    name    varchar(200),
    c_value varchar(4000),
    n_value numeric
);
create index ix_orvex_session_sessao on orvex.orvex_session_sessao (sessao);
create view orvex.orvex_session as
    select name, c_value, n_value from orvex.orvex_session_sessao
     where sessao = pg_backend_pid();

create unlogged table orvex.clausula_in_sessao (
    sessao   integer not null default pg_backend_pid(),
    chave    integer not null,
    numero   numeric,
    data     timestamp,
    caracter varchar(4000)
);
create index ix_clausula_in_sessao on orvex.clausula_in_sessao (sessao, chave);
create view orvex.clausula_in as
    select chave, numero, data, caracter from orvex.clausula_in_sessao
     where sessao = pg_backend_pid();

-- Rights of a user; no row means no restriction.
create table orvex.direito_usuario (
    usuario   varchar(100) primary key,
    no_insert integer,
    no_update integer,
    no_delete integer
);

-- Companies a user may work with; a user without rows may use every company.
create table orvex.empresa_usuario (
    usuario        varchar(100) not null,
    codigo_empresa integer not null,
    primary key (usuario, codigo_empresa)
);

-- User's wording of error texts: the first pattern (by ordem) found in the
-- message, without regard to case, gives the wording.
create table orvex.mensagem_erro_padrao (
    ordem    integer primary key,
    padrao   varchar(4000) not null check (padrao <> ''),
    mensagem varchar(4000) not null
);

-- orvex_fis ---------------------------------------------------------------

create table orvex_fis.empresa (
    codigo_empresa integer primary key,
    razao_social   varchar(200) not null,
    logotipo       bytea
);

create table orvex_fis.filial (
    codigo_empresa        integer not null references orvex_fis.empresa (codigo_empresa),
    codigo_empresa_filial integer not null references orvex_fis.empresa (codigo_empresa),
    primary key (codigo_empresa, codigo_empresa_filial)
);

create table orvex_fis.conta_contabil (
    codigo_conta_contabil     integer primary key,
    codigo_conta_contabil_pai integer
        references orvex_fis.conta_contabil (codigo_conta_contabil),
    conta                     bigint,
    descricao                 varchar(200),
    possui_centro_custo       integer not null default 0,
    possui_objeto_custo       integer not null default 0,
    codigo_empresa            integer references orvex_fis.empresa (codigo_empresa)
);
create index ix_conta_contabil_pai on orvex_fis.conta_contabil (codigo_conta_contabil_pai);

create table orvex_fis.conta_contabil_objeto_custo (
    codigo_conta_contabil integer not null
        references orvex_fis.conta_contabil (codigo_conta_contabil),
    codigo_objeto_custo   integer not null,
    primary key (codigo_conta_contabil, codigo_objeto_custo)
);

create unlogged table orvex_fis.inconsistencia_contabilizacao_sessao (
    sessao         integer not null default pg_backend_pid(),
    codigo_empresa integer,
    data           timestamp,
    chave          varchar(200),
    especie        varchar(100),
    documento      varchar(200),
    descricao_erro varchar(4000)
);
create index ix_inconsistencia_contabilizacao_sessao
    on orvex_fis.inconsistencia_contabilizacao_sessao (sessao);
create view orvex_fis.inconsistencia_contabilizacao as
    select codigo_empresa, data, chave, especie, documento, descricao_erro
      from orvex_fis.inconsistencia_contabilizacao_sessao
     where sessao = pg_backend_pid();

-- What the online accounting found and has not yet recorded.
create unlogged table orvex_fis.inconsistencia_pendente_sessao (
    sessao         integer not null default pg_backend_pid(),
    codigo_empresa integer,
    data           timestamp,
    chave          varchar(200),
    especie        varchar(100),
    documento      varchar(200),
    descricao_erro varchar(4000)
);
create index ix_inconsistencia_pendente_sessao
    on orvex_fis.inconsistencia_pendente_sessao (sessao);
create view orvex_fis.inconsistencia_pendente as
    select codigo_empresa, data, chave, especie, documento, descricao_erro
      from orvex_fis.inconsistencia_pendente_sessao
     where sessao = pg_backend_pid();

-- orvex_ger ---------------------------------------------------------------

create table orvex_ger.objeto_custo (
    codigo_objeto_custo integer primary key,
    descricao           varchar(200),
    ativo               integer not null default 1
);

create table orvex_ger.empenho (
    codigo_empenho             bigint primary key,
    descricao                  varchar(200),
    ativo                      integer not null default 1,
    tipo_empenho_financeiro    integer not null default 1,
    permite_movimento_bancario integer,
    id_conta_contabil          integer
);

create table orvex_ger.empenho_conta (
    codigo_empenho      bigint not null references orvex_ger.empenho (codigo_empenho),
    codigo_objeto_custo integer not null references orvex_ger.objeto_custo (codigo_objeto_custo),
    primary key (codigo_empenho, codigo_objeto_custo)
);

-- orvex_fin ---------------------------------------------------------------

create sequence orvex_fin.sq_extrato_bancario;
create sequence orvex_fin.sq_extrato_bancario_item;

create table orvex_fin.banco (
    codigo_banco integer primary key,
    nome         varchar(200) not null
);

create table orvex_fin.agencia (
    sequencial_agencia integer primary key,
    codigo_banco       integer not null references orvex_fin.banco (codigo_banco),
    codigo_agencia     varchar(20) not null,
    digito             varchar(5),
    nome               varchar(200)
);

create table orvex_fin.conta_corrente (
    sequencial_conta_corrente  integer primary key,
    sequencial_agencia         integer not null
        references orvex_fin.agencia (sequencial_agencia),
    codigo_empresa             integer not null,
    numero_conta               varchar(30) not null,
    digito                     varchar(5),
    nome                       varchar(200),
    ativa                      varchar(1) not null default 'S',
    formato_conta_arquivo_ofx  varchar(100),
    posicao_final_tag_memo_ofx integer
);
create index ix_conta_corrente_numero on orvex_fin.conta_corrente (numero_conta);

create table orvex_fin.parametros (
    codigo_empresa                 integer primary key,
    forma_saldo_sem_cheque_pre     varchar(1) not null default 'V',
    bloquear_alteracao_extrato_imp integer
);

create table orvex_fin.especie_movimento (
    codigo_especie_movimento varchar(10) primary key,
    descricao                varchar(200),
    tipo                     varchar(1) not null check (tipo in ('D', 'C')),
    compensacao              integer not null default 0
);

create table orvex_fin.historico_bancario (
    codigo_historico_bancario    integer primary key,
    descricao                    varchar(200) not null,
    gerar_movimento_bancario     integer not null default 0,
    gera_credito_indefinido      integer not null default 0,
    permite_alterar_especie      integer not null default 0,
    permite_alterar_empenho      integer not null default 0,
    permite_alterar_objeto_custo integer not null default 0,
    codigo_especie_movimento     varchar(10)
        references orvex_fin.especie_movimento (codigo_especie_movimento),
    codigo_empenho               bigint,
    codigo_objeto_custo          integer
);

create table orvex_fin.historico_conciliacao_extrato (
    codigo_banco                  integer not null references orvex_fin.banco (codigo_banco),
    historico_correspondente      varchar(200),
    forma_busca_hist_bancario     integer not null default 0,
    codigo_historico_bancario     integer
        references orvex_fin.historico_bancario (codigo_historico_bancario),
    codigo_historico_bancario_deb integer
        references orvex_fin.historico_bancario (codigo_historico_bancario),
    atualiza_extrato              integer
);

create table orvex_fin.cliente (
    codigo_cliente integer primary key,
    razao_social   varchar(200) not null
);

create table orvex_fin.extrato_bancario (
    id_extrato_bancario       bigint primary key,
    sequencial_conta_corrente integer not null
        references orvex_fin.conta_corrente (sequencial_conta_corrente),
    data_criacao              timestamp(0) default date_trunc('second', clock_timestamp()),
    usuario_criacao           varchar(100) default session_user,
    data_movimento            date not null,
    situacao                  varchar(1) not null default 'A' check (situacao in ('A', 'D', 'C')),
    origem                    varchar(1),
    data_conciliacao          timestamp(0),
    usuario_conciliacao       varchar(100),
    arquivo_importado         bytea,
    unique (sequencial_conta_corrente, data_movimento)
);

create table orvex_fin.extrato_bancario_item (
    id_extrato_bancario_item  bigint primary key,
    id_extrato_bancario       bigint not null
        references orvex_fin.extrato_bancario (id_extrato_bancario) on delete cascade,
    codigo_historico_bancario integer,
    documento                 varchar(100),
    valor                     numeric(15, 2),
    id_movimento_gerado       bigint,
    codigo_especie_movimento  varchar(10),
    codigo_objeto_custo       integer,
    codigo_empenho            bigint,
    codigo_cliente            integer,
    origem                    varchar(1)
);
create index ix_extrato_bancario_item_extrato
    on orvex_fin.extrato_bancario_item (id_extrato_bancario);

create table orvex_fin.movimento_bancario (
    sequencial_movimento_bancario bigint primary key,
    sequencial_conta_corrente     integer not null
        references orvex_fin.conta_corrente (sequencial_conta_corrente),
    codigo_especie_movimento      varchar(10) not null
        references orvex_fin.especie_movimento (codigo_especie_movimento),
    codigo_historico              integer,
    documento                     varchar(100),
    situacao                      varchar(1) not null default 'A',
    data                          date not null,
    data_conciliacao              date,
    data_vencimento               date,
    valor                         numeric(15, 2) not null
);
create index ix_movimento_bancario_conta_data
    on orvex_fin.movimento_bancario (sequencial_conta_corrente, data);

create table orvex_fin.saldo_conta (
    sequencial_conta_corrente integer not null
        references orvex_fin.conta_corrente (sequencial_conta_corrente),
    data                      date not null,
    valor_debito              numeric(15, 2) not null default 0,
    valor_credito             numeric(15, 2) not null default 0,
    primary key (sequencial_conta_corrente, data)
);

create table orvex_fin.estorno_pagamento (
    id_movimento_estornado bigint not null
        references orvex_fin.movimento_bancario (sequencial_movimento_bancario),
    data                   date not null
);

create unlogged table orvex_fin.log_conciliacao_sessao (
    sessao                     integer not null default pg_backend_pid(),
    codigo_historico_extrato   integer,
    codigo_historico_movimento integer,
    valor_extrato              numeric(15, 2),
    valor_movimento            numeric(15, 2),
    documento_extrato          varchar(100),
    documento_movimento        varchar(100)
);
create index ix_log_conciliacao_sessao on orvex_fin.log_conciliacao_sessao (sessao);
create view orvex_fin.log_conciliacao as
    select codigo_historico_extrato, codigo_historico_movimento, valor_extrato,
           valor_movimento, documento_extrato, documento_movimento
      from orvex_fin.log_conciliacao_sessao
     where sessao = pg_backend_pid();

create unlogged table orvex_fin.temp_extrato_bancario_sessao (
    sessao           integer not null default pg_backend_pid(),
    banco            integer,
    agencia          varchar(20),
    digito_agencia   varchar(5),
    conta            varchar(30),
    digito_conta     varchar(5),
    data_lancamento  date,
    valor            numeric(15, 2),
    tipo             varchar(1),
    historico        varchar(400),
    numero_documento varchar(100),
    saldo_inicial    numeric(15, 2),
    total_debito     numeric(15, 2),
    total_credito    numeric(15, 2)
);
create index ix_temp_extrato_bancario_sessao on orvex_fin.temp_extrato_bancario_sessao (sessao);
create view orvex_fin.temp_extrato_bancario as
    select banco, agencia, digito_agencia, conta, digito_conta, data_lancamento, valor, tipo,
           historico, numero_documento, saldo_inicial, total_debito, total_credito
      from orvex_fin.temp_extrato_bancario_sessao
     where sessao = pg_backend_pid();

create unlogged table orvex_fin.temp_erro_extrato_bancario_sessao (
    sessao           integer not null default pg_backend_pid(),
    erro             varchar(4000),
    solucao          varchar(4000),
    tipo             varchar(1),
    historico        varchar(400),
    numero_documento varchar(100),
    data_movimento   date
);
create index ix_temp_erro_extrato_bancario_sessao
    on orvex_fin.temp_erro_extrato_bancario_sessao (sessao);
create view orvex_fin.temp_erro_extrato_bancario as
    select erro, solucao, tipo, historico, numero_documento, data_movimento
      from orvex_fin.temp_erro_extrato_bancario_sessao
     where sessao = pg_backend_pid();

-- Wording of the errors every host shows alike.
insert into orvex.mensagem_erro_padrao (ordem, padrao, mensagem) values
    (10, 'UNIQUE constraint failed', 'Registro já cadastrado!'),
    (11, 'duplicate key value', 'Registro já cadastrado!'),
    (20, 'FOREIGN KEY constraint failed', 'Registro relacionado a outros dados. Operação não permitida!'),
    (21, 'violates foreign key constraint', 'Registro relacionado a outros dados. Operação não permitida!'),
    (30, 'NOT NULL constraint failed', 'Campo obrigatório não informado!'),
    (31, 'violates not-null constraint', 'Campo obrigatório não informado!'),
    (40, 'database is locked', 'Registro em uso por outro usuário. Tente novamente.'),
    (41, 'deadlock detected', 'Registro em uso por outro usuário. Tente novamente.'),
    (50, 'server closed the connection', 'A conexão com o banco de dados foi perdida!'),
    (51, 'no connection to the server', 'A conexão com o banco de dados foi perdida!');
